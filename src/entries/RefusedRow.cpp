#include "entries/RefusedRow.h"

#include "entries/RefusedCell.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "shell/FormAten.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QTableView>
#include <QTimer>
#include <utility>

namespace entries {

// While a refusal waits to be told, the first key or click that reaches the grid's window
// settles it before it goes on; one given before a notice it then brought is dropped. (A
// menu's letter or any other shortcut of the window comes after the press of its Alt or Ctrl.)
class RefusedRow::InputFirst : public QObject {
public:
    explicit InputFirst(RefusedRow& row) : m_row(row) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            break;
        default:
            return false;
        }
        const auto* widget = qobject_cast<const QWidget*>(watched);
        const QTableView* grid = m_row.m_window.grid;
        if (!widget || !grid || widget->window() != grid->window())
            return false;
        const Settled settled = m_row.settle();
        return settled == Settled::Held || settled == Settled::Dropped;
    }

private:
    RefusedRow& m_row;
};

RefusedRow::RefusedRow() : m_inputFirst(std::make_unique<InputFirst>(*this)) {}

RefusedRow::~RefusedRow()
{
    if (qApp)
        qApp->removeEventFilter(m_inputFirst.get());
}

void RefusedRow::attach(Window window)
{
    m_window = std::move(window);
    m_held.attach(m_window.grid, m_window.rows);
}

void RefusedRow::hold()
{
    m_held.hold();
}

void RefusedRow::refuse(const QModelIndex& left)
{
    if (m_left)
        return;
    m_left = Left{left.row(), left.column()};
    qApp->installEventFilter(m_inputFirst.get());
    QTimer::singleShot(0, m_window.grid, [this] { settle(); });
}

QModelIndex RefusedRow::cellLeft(const QModelIndex& previous, const QModelIndex& current,
                                 int editedRow)
{
    if (previous.row() == editedRow)
        return previous;
    return current.model() ? current.model()->index(editedRow, current.column()) : QModelIndex();
}

RefusedRow::Settled RefusedRow::settle()
{
    if (!m_left)
        return Settled::None;
    qApp->removeEventFilter(m_inputFirst.get());
    const Left left = *std::exchange(m_left, std::nullopt);
    // The other program may have let go since: the row is tried again, at once, and a
    // refusal that no longer holds is not told.
    platform::Recordset& rows = *m_window.rows;
    bool written = false;
    {
        const platform::Database::NoWait atOnce;
        written = !rows.isEditing() || rows.Update();
    }
    if (written) {
        m_window.goOn();
        return Settled::Written;
    }
    if (m_window.dropGone())
        return Settled::Dropped;
    tell(rows.lastError(), left.row, left.column);
    return Settled::Held;
}

void RefusedRow::tell(const QString& reason, int row, int column)
{
    QTableView* grid = m_window.grid;
    // The cell left, while the grid still has it.
    const auto leftCell = [grid, row, column] {
        const QAbstractItemModel* model = grid->model();
        return model ? model->index(row, column) : QModelIndex();
    };
    // The highlight back on the row first: the notice is read beside it.
    if (const QModelIndex index = leftCell(); index.isValid())
        m_window.makeCurrent(index);
    shell::noticeFilled(QStringLiteral("No se pudieron guardar los datos de la fila. Error: %1"),
                        {reason});
    const QModelIndex index = leftCell();
    if (!index.isValid())
        return; // the grid was reloaded meanwhile: the row is gone, nothing to open
    RefusedCell& cell = *m_window.cell;
    if (!cell.held())
        cell.hold(index, index.data(Qt::EditRole).toString());
    cell.takeBack(grid, m_window.makeCurrent);
    hold();
}

} // namespace entries
