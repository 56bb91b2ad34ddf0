#pragma once

#include "photofinish/Folders.h"

#include <QDialog>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace photofinish {

// "Ubicacion de archivos de Finishlynx 3.0": the user picks the two folders of the
// exchange with the photo-finish program. Each choice is in force at once and kept for
// later runs. The boxes show a folder only once it has been chosen in this opening.
class FormArcFin : public QDialog {
    Q_OBJECT
public:
    explicit FormArcFin(QWidget* parent = nullptr);

    // The menus: the folder read by the result import ("Entrada"), the folder the event
    // files are written to ("Salida").
    void CmdExa_Entrada();
    void CmdExa_Salida();

    QFrame* Separador = nullptr;
    QLineEdit* CarpetaFotoEntrad = nullptr;
    QLineEdit* CarpetaFotoSalida = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Lr = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction *CmdExa_EntradaItem = nullptr, *CmdExa_SalidaItem = nullptr, *cmdAyu = nullptr;

private:
    void choose(ExchangeFolder which, const QString& title, QLineEdit* box);
};

// Opens the window modally (main window, "Parametros..").
void openFormArcFin();

} // namespace photofinish
