#pragma once

#include "entries/GridCellInput.h"

#include <QString>
#include <functional>
#include <optional>

class QModelIndex;
class QTableView;

namespace entries {

// A grid cell whose typed text was refused, held from its notice until the grid opens it
// again for correcting. Meanwhile its row is neither written nor left: the notice has taken
// the focus, and the grid may already have moved on with the key that committed the cell.
//
// The text keeps how its points came (`points`, entries::pointsOf): keys laid to 84 minutes
// in a 3000 m are refused again at every later commit, and keys added to them read on as laid.
class RefusedCell {
public:
    void hold(const QModelIndex& index, const QString& text, Points points = Points::Typed);
    bool held() const { return m_cell.has_value(); }
    void drop() { m_cell.reset(); }

    // Opens the held cell of `grid` again, current and focused, the text typed in it
    // selected. `makeCurrent` moves the grid's current cell there under the window's own
    // guard, so that the move writes and reloads nothing. False when no cell was held.
    bool takeBack(QTableView* grid, const std::function<void(const QModelIndex&)>& makeCurrent);

private:
    struct Cell {
        int row = -1;
        int column = -1;
        QString text;
        Points points = Points::Typed;
    };
    std::optional<Cell> m_cell;
};

} // namespace entries
