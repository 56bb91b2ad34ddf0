#pragma once

#include "results/AttemptRows.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace signin {
class LeaveChecks;
}

namespace results {

class FormRes;

// "Secuencia de <athlete>": the six attempts of a horizontal jump (with the wind of each
// jump) or a throw for the athlete of the results grid's current row. Boxes 0-2 hold
// attempts 1-3, 4-6 attempts 4-6; box 3 shows the best partial and box 7 the final mark,
// both worked out from the attempts whenever one changes. Leaving a box writes what
// changed, the final mark into the entry row's `marca` and `viento`.
class FormSec2 : public QDialog {
    Q_OBJECT
public:
    explicit FormSec2(FormRes& results, QWidget* parent = nullptr);

    // Reads the athlete's sequence. Aux_Act_Sec is 1 when there is nothing to show: no
    // current athlete, or a row that cannot be read (told).
    void load();
    int Aux_Act_Sec = 0;

    QComboBox* Sal_Lan[8] = {};
    QLineEdit* Sal_Lan_Vie[8] = {};
    QLabel* Eli[4] = {}; // "Eliminatoria", "Mejor parcial", "Final", "Marca final"
    QLabel* LabVie = nullptr;
    QLabel* Referencia = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* CmdAyu = nullptr;

    // Closing writes the box being edited first; a refused box keeps the window open.
    void reject() override;

private:
    void build();
    void Rut_Traducir();
    // Writes what the boxes changed; false (told, the focus on the box at fault) when a
    // box holds what it may not or the database refuses.
    bool commit();
    void showSequence(const HorizontalSequence& sequence);

    FormRes& m_results;
    signin::LeaveChecks* m_checks = nullptr;
    EntryRowKey m_row;
    bool m_jumps = true;
    bool m_winds = false;
    bool m_subEvent = false;
    QString m_format;
    HorizontalSequence m_stored;
};

// "Cargar secuencias" for a horizontal jump or a throw.
void openFormSec2(FormRes& results);

} // namespace results
