#pragma once

#include <QString>
#include <functional>
#include <optional>

class QModelIndex;
class QTableView;

namespace entries {

class RefusedCell;

// A grid row whose write the database refused (another program holds the file, a full
// disk) as the grid moved off it by a key or a click. The view finishes that move once the
// handler that tried the write returns, with a current cell and a selection of its own: a
// notice told, or the current cell put back, inside the move would leave the highlight on
// one row and the keyboard or the open cell on another, and the keys typed for the athlete
// highlighted would go to the one before. So the refusal waits until the view is done with
// the key or the click; then the grid's current cell goes back to the cell left, the
// notice is told, and that cell opens again holding its text, selected, as a refused cell
// does. Meanwhile the row is neither written nor left (pending()).
class RefusedRow {
public:
    // `makeCurrent` moves the grid's current cell under the window's own guard, so that
    // the move writes and reloads nothing.
    using MakeCurrent = std::function<void(const QModelIndex&)>;

    // The write of the row of `left`, the cell the grid was leaving, was refused for
    // `reason`: told on `grid` once the event loop is back, the cell then held in `cell`
    // and opened again. A second refusal before then is told with the first.
    void refuse(QTableView* grid, RefusedCell& cell, const QModelIndex& left, const QString& reason,
                MakeCurrent makeCurrent);
    bool pending() const { return m_left.has_value(); }

    // The cell the grid was leaving when the write of the row `editedRow` was refused as it
    // moved from `previous` to `current`: `previous` when the move left that row, else (the
    // grid was already elsewhere) that row's cell in the column the move reached.
    static QModelIndex cellLeft(const QModelIndex& previous, const QModelIndex& current,
                                int editedRow);

private:
    void tell(QTableView* grid, RefusedCell& cell, const MakeCurrent& makeCurrent);

    struct Left {
        int row = -1;
        int column = -1;
        QString reason;
    };
    std::optional<Left> m_left;
};

} // namespace entries
