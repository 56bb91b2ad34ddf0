#pragma once

#include "results/AttemptRows.h"

#include <QDialog>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace results {

class FormRes;

// "Secuencia de <athlete>": the attempts of a high jump or pole vault for the athlete of
// the results grid's current row, three under each of the event's 18 bar heights. Each
// attempt is chosen from its list ("O" cleared, "X" failure, "-" passed, " " none) and
// written at once with the final mark, the greatest height cleared. After three
// consecutive failures no further attempt is taken.
class FormSec1 : public QDialog {
    Q_OBJECT
public:
    explicit FormSec1(FormRes& results, QWidget* parent = nullptr);

    // Reads the heights and the athlete's attempts. Aux_Act_Sec is 1 when there is
    // nothing to show: no current athlete, or a row that cannot be read (told).
    void load();
    int Aux_Act_Sec = 0;

    QLabel* Alt[kHeights] = {};                 // the bar heights
    QComboBox* Alt_Int[kVerticalAttempts] = {}; // attempt k of height h in 3(h-1) + (k-1)
    QLineEdit* MarFin = nullptr;                // the final mark, worked out
    QLabel* LabMarFin = nullptr;                // "Marca final"
    QLabel* Referencia = nullptr;
    QMenuBar* menuBar = nullptr;
    QAction* CmdAyu = nullptr;

private:
    void build();
    void Rut_Traducir();
    void attemptChosen(int position);
    void showAttempt(int position);

    FormRes& m_results;
    EntryRowKey m_row;
    bool m_subEvent = false;
    BarHeights m_heights;
    VerticalEntry m_stored;
    int m_showing = 0; // > 0 while the window sets a list itself
};

// "Cargar secuencias" for a high jump or pole vault.
void openFormSec1(FormRes& results);

} // namespace results
