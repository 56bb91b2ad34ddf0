#include "entries/RefusedCell.h"

#include "entries/CellKeys.h"

#include <QLineEdit>
#include <QModelIndex>
#include <QTableView>
#include <utility>

namespace entries {

void RefusedCell::hold(const QModelIndex& index, const QString& text, Points points)
{
    m_cell = Cell{index.row(), index.column(), text, points};
}

bool RefusedCell::takeBack(QTableView* grid,
                           const std::function<void(const QModelIndex&)>& makeCurrent)
{
    if (!m_cell)
        return false;
    const Cell cell = *std::exchange(m_cell, std::nullopt);
    const QAbstractItemModel* model = grid->model();
    // The grid was reloaded meanwhile: the row is gone, nothing to open.
    if (!model || cell.row < 0 || cell.row >= model->rowCount() || cell.column < 0 ||
        cell.column >= model->columnCount())
        return true;
    const QModelIndex index = model->index(cell.row, cell.column);
    makeCurrent(index);
    grid->setFocus();
    grid->edit(index);
    if (auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(index))) {
        putBack(*editor, cell.text, cell.points);
        editor->selectAll();
    }
    return true;
}

} // namespace entries
