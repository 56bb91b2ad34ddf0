#pragma once

#include <functional>

class QAbstractItemView;
class QWidget;

namespace platform {

// Hands the text of the cell being typed into (if any) to the grid's model and closes
// the cell editor, as leaving the cell would. A menu command takes no focus, so without
// this the typed text would still sit in the editor when the command runs.
void commitOpenEditor(QAbstractItemView* view);

// Inside a grid Tab goes from cell to cell; Ctrl+Tab (Ctrl+Shift+Tab back) leaves it, from
// any cell or cell editor, for the window's next (previous) control that takes the focus,
// as the text boxes that keep Tab for themselves do. The cell being typed into is handed
// to the row, then `leaving` runs (the window writes the row being edited): false keeps
// the focus in the grid.
void leaveWithCtrlTab(QAbstractItemView* grid, std::function<bool()> leaving);

// Whether `w` is `container` or inside it (a grid's open cell editor is inside the grid).
bool within(const QWidget* container, const QWidget* w);

// Whether the focus, gone from `old` to `now`, has left `grid` for another control of its
// window (which writes the row being edited). A menu bar of the window that took the focus
// while a cell stays open (a menu taking the focus leaves it open, see GridCellDelegate)
// keeps the grid's focus: a command chosen there judges the cell as the grid does, and
// Escape brings the focus back to it. Leaving that bar for another control leaves the grid.
bool focusLeftGrid(const QAbstractItemView* grid, const QWidget* old, const QWidget* now);

// Whether the window's focus is still the grid's, as focusLeftGrid counts it: where a cell
// refused meanwhile is held open for correcting, not dropped.
bool gridKeepsFocus(const QAbstractItemView* grid);

// After a choice elsewhere in the window was undone for the row being edited: the window's
// focus goes back to the grid's current cell, where the edit waits, unless it is in the
// grid already (a refused cell open again there). The window's own focus, since a closing
// list or a notice may leave another window active for a moment.
void focusCurrentCell(QAbstractItemView* grid);

// A modal window that opens while a mouse press moves the focus (a grid cell refused as a
// click takes the focus to a button) runs before the press reaches the control pressed,
// and the release of that press comes while it is open: the control never sees it, and
// its click never ends. Runs `modal`; when the press was on a control outside `grid` and
// its button was let go meanwhile, that control is given the release once the press has
// reached it, so that its click goes on after the modal window. A press inside `grid`
// is left to the grid.
void runModalDuringPress(const QWidget* grid, const std::function<void()>& modal);

} // namespace platform
