#pragma once

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QMenuBar;
class QPushButton;

namespace results {
class FormRes;
}

namespace heats {

// "Enviar a": sends the athlete or relay team of the results grid's current row to
// another heat of the event. It stays open: each "Aceptar" moves the row then current.
class FormSer : public QDialog {
    Q_OBJECT
public:
    explicit FormSer(results::FormRes& results, QWidget* parent = nullptr);

    // The heats of the results window's list, "Final_A" chosen.
    void load();
    // One move of the current row into the heat chosen.
    void Rut_CmdAce();

    QComboBox* List_Ser = nullptr;
    QLabel* Label10 = nullptr;     // "Serie"
    QPushButton* CmdAce = nullptr; // never shown: "Aceptar" presses it
    QMenuBar* menuBar = nullptr;
    QAction *CmdAce1 = nullptr, *CmdAyu = nullptr;

private:
    void Rut_Traducir();

    results::FormRes& m_results;
};

// FormRes.Rut_CmdFin, "Enviar a otra serie": "No existen Atletas" for an empty grid,
// nothing for an event without heats, else the window "Enviar a", modal.
void Rut_CmdFin(results::FormRes& results);

} // namespace heats
