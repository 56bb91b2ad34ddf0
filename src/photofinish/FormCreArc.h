#pragma once

#include "photofinish/HeatDescription.h"
#include "tournaments/Tournament.h"

#include <QDialog>

class QFrame;
class QLabel;

namespace photofinish {

// The small window shown while the event files are made: it names the event being read.
// It has no close box; it is closed when the export ends.
class FormCreArc : public QDialog {
    Q_OBJECT
public:
    explicit FormCreArc(QWidget* parent = nullptr);

    // Shows "Analizando datos en" and the title of the event being read, at once.
    void showHeat(const HeatOfEvent& heat);

    QLabel* Titulo = nullptr;
    QFrame* Separador = nullptr;
    QLabel* Men2 = nullptr;
};

// "Crear archivos de eventos" of the results window: the event files of the tournament's
// programme written into the output folder, then a notice of the outcome: success only
// when every file was written; a file that could not be written is named. With no output
// folder set nothing is written and the user is told. The results window is not touched.
void Rut_CmdPPLEVTSCH(const tournaments::Tournament& tournament, QWidget* parent = nullptr);

} // namespace photofinish
