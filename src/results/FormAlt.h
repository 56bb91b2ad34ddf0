#pragma once

#include "results/AttemptRules.h"

#include <QDialog>

class QAction;
class QLabel;
class QLineEdit;
class QMenuBar;

namespace signin {
class LeaveChecks;
}

namespace results {

class FormRes;

// "Alturas": the 18 bar heights of the results window's vertical jump, in the order the
// bar is set, typed as X.XX ("185" gives 1.85). Leaving a box stores the heights and the
// final marks they give the heat's athletes, together; closing stores the box being
// edited.
class FormAlt : public QDialog {
    Q_OBJECT
public:
    explicit FormAlt(FormRes& results, QWidget* parent = nullptr);

    // Reads the heights. Aux_Act_Alt is 1 when the event has no row to hold them (or it
    // cannot be read, told).
    void load();
    int Aux_Act_Alt = 0;
    // Whether a stored height changed a final mark of the heat.
    bool marksChanged() const { return m_marksChanged; }

    QLineEdit* Alt[kHeights] = {};
    QLabel* LabAlt[kHeights] = {}; // "Altura 1" .. "Altura 18"
    QLabel* Formato = nullptr;     // "Formato de Entrada [X.XX]"
    QMenuBar* menuBar = nullptr;
    QAction* CmdAyu = nullptr;

    // Closing stores the box being edited first; a refused box keeps the window open.
    void reject() override;

private:
    void build();
    void Rut_Traducir();
    // Stores height `box` as typed; false (told, the focus back in the box) when it is no
    // height or the database refuses.
    bool storeHeight(int box);

    FormRes& m_results;
    signin::LeaveChecks* m_checks = nullptr;
    QString m_key;
    bool m_subEvent = false;
    BarHeights m_heights;
    bool m_marksChanged = false;
};

// "Cargar alturas"; the grid is read again when the heights changed its marks.
void openFormAlt(FormRes& results);

} // namespace results
