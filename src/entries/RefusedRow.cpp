#include "entries/RefusedRow.h"

#include "entries/RefusedCell.h"
#include "shell/FormAten.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTimer>
#include <utility>

namespace entries {

void RefusedRow::refuse(QTableView* grid, RefusedCell& cell, const QModelIndex& left,
                        const QString& reason, MakeCurrent makeCurrent)
{
    if (m_left)
        return;
    m_left = Left{left.row(), left.column(), reason};
    QTimer::singleShot(0, grid, [this, grid, &cell, makeCurrent = std::move(makeCurrent)] {
        tell(grid, cell, makeCurrent);
    });
}

QModelIndex RefusedRow::cellLeft(const QModelIndex& previous, const QModelIndex& current,
                                 int editedRow)
{
    if (previous.row() == editedRow)
        return previous;
    return current.model() ? current.model()->index(editedRow, current.column()) : QModelIndex();
}

void RefusedRow::tell(QTableView* grid, RefusedCell& cell, const MakeCurrent& makeCurrent)
{
    const Left left = *std::exchange(m_left, std::nullopt);
    // The cell left, while the grid still has it.
    const auto leftCell = [grid, &left] {
        const QAbstractItemModel* model = grid->model();
        return model ? model->index(left.row, left.column) : QModelIndex();
    };
    // The highlight back on the row first: the notice is read beside it.
    if (const QModelIndex index = leftCell(); index.isValid())
        makeCurrent(index);
    shell::noticeFilled(QStringLiteral("No se pudieron guardar los datos de la fila. Error: %1"),
                        {left.reason});
    const QModelIndex index = leftCell();
    if (!index.isValid())
        return; // the grid was reloaded meanwhile: the row is gone, nothing to open
    if (!cell.held())
        cell.hold(index, index.data(Qt::EditRole).toString());
    cell.takeBack(grid, makeCurrent);
}

} // namespace entries
