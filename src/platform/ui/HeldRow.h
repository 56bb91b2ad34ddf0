#pragma once

#include <memory>

class QTableView;

namespace platform {

class Recordset;

// A grid row whose write the window has told refused (another program holding the file, a
// full disk, a code another row holds): its edit waits in the grid for a later try. While it
// is held, Escape in the grid (in its open cell or on the grid itself) gives back the row's
// stored values and leaves nothing pending, as Escape gives back what a refused cell had:
// nothing of what was typed there is written later, whatever key comes next, and closing the
// window then stores and asks nothing. A new row, which stores nothing, is never given back:
// Escape closes only its cell, and closing the window asks. The hold ends as soon as the row
// is written, its edit dropped or the rows read again.
class HeldRow {
public:
    HeldRow();
    ~HeldRow();
    HeldRow(const HeldRow&) = delete;
    HeldRow& operator=(const HeldRow&) = delete;

    // Once, as the window wires its grid and the rows it shows.
    void attach(QTableView* grid, Recordset* rows);

    // The row being edited, whose write the window has just told refused, is held. Nothing
    // when no row is being edited.
    void hold();
    // Whether a row is held: told refused, its edit still pending.
    bool held() const { return m_held; }

private:
    class EscapeGivesBack;

    // The held row's edit dropped: the row shows its stored values, nothing pending.
    void giveBack();
    // No row held any more (written, dropped or read again).
    void release();

    QTableView* m_grid = nullptr;
    Recordset* m_rows = nullptr;
    bool m_held = false;
    std::unique_ptr<EscapeGivesBack> m_escape;
};

} // namespace platform
