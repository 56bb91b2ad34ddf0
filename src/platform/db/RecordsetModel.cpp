#include "platform/db/RecordsetModel.h"

#include <QAbstractItemDelegate>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTimer>
#include <memory>
#include <optional>
#include <utility>

namespace platform {

RecordsetModel::RecordsetModel(Recordset* recordset, QObject* parent)
    : QAbstractTableModel(parent), m_rs(recordset)
{
    connect(m_rs, &Recordset::aboutToReset, this, [this] { beginResetModel(); });
    connect(m_rs, &Recordset::resetDone, this, [this] { endResetModel(); });
    connect(m_rs, &Recordset::rowChanged, this, [this](int row) {
        emit dataChanged(index(row, 0), index(row, std::max(0, columnCount() - 1)));
    });
    connect(m_rs, &Recordset::aboutToInsertRow, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(m_rs, &Recordset::rowInserted, this, [this] { endInsertRows(); });
    connect(m_rs, &Recordset::aboutToRemoveRow, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(m_rs, &Recordset::rowRemoved, this, [this] { endRemoveRows(); });
}

void RecordsetModel::setHeader(int column, const QString& caption)
{
    m_headers.insert(column, caption);
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void RecordsetModel::setReadOnly(int column, bool readOnly)
{
    if (readOnly)
        m_readOnly.insert(column);
    else
        m_readOnly.remove(column);
}

int RecordsetModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rs->RecordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rs->fieldCount();
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_rs->valueAt(index.row(), index.column());
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (m_rs->currentRow() != index.row() && !m_rs->setAbsolutePosition(index.row() + 1)) {
        emit writeFailed(m_rs->lastError());
        return false;
    }
    if (m_rs->valueAt(index.row(), index.column()) == value)
        return true;
    return m_rs->setValue(index.column(), value);
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_headers.value(section, m_rs->fieldName(section));
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && !m_allReadOnly && !m_readOnly.contains(index.column()) &&
        m_rs->isFieldUpdatable(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::saveRow()
{
    if (!m_rs->isEditing())
        return true;
    if (m_rs->Update())
        return true;
    emit writeFailed(m_rs->lastError());
    return false;
}

void bindGrid(QTableView* view, RecordsetModel* model)
{
    view->setModel(model);
    Recordset* rs = model->recordset();
    // A row whose write is refused as the grid leaves it stays current. The view goes on
    // with the key or the click that moved it once this handler returns: the grid is put
    // back on the row, and the refusal told, only after that, so that the highlight and
    // the keys are on the row the record set holds. Until then no other row is tried.
    struct Refused {
        int column = 0;
        QString reason;
    };
    auto refused = std::make_shared<std::optional<Refused>>();
    QObject::connect(
        view->selectionModel(), &QItemSelectionModel::currentRowChanged, model,
        [view, model, rs, refused](const QModelIndex& current, const QModelIndex& previous) {
            if (!current.isValid() || rs->currentRow() == current.row() || *refused ||
                rs->setAbsolutePosition(current.row() + 1) || !rs->isEditing())
                return;
            *refused =
                Refused{previous.isValid() ? previous.column() : current.column(), rs->lastError()};
            QTimer::singleShot(0, view, [view, model, rs, refused] {
                const Refused left = *std::exchange(*refused, std::nullopt);
                const auto backOnTheRow = [view, model, rs, &left] {
                    // A cell the view opened on the row it moved to (Tab opens the next
                    // cell) closes as it was: nothing was typed there, and its row was never
                    // reached.
                    const QModelIndex reached = view->currentIndex();
                    if (QWidget* editor = view->indexWidget(reached);
                        editor && reached.row() != rs->currentRow())
                        emit view->itemDelegateForIndex(reached)->closeEditor(editor);
                    if (const int row = rs->currentRow(); row >= 0 && row < model->rowCount())
                        view->selectionModel()->setCurrentIndex(
                            model->index(row, left.column),
                            view->selectionBehavior() == QAbstractItemView::SelectRows
                                ? QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows
                                : QItemSelectionModel::ClearAndSelect);
                };
                // A row another program has taken away since it was read is no row to come
                // back to: the grid stays where the key or the click took it while it is
                // told, and comes back only when no one has dropped the row's edit.
                if (rs->lastRefusal() != Recordset::Refusal::RowGone)
                    backOnTheRow();
                emit model->writeFailed(left.reason);
                if (rs->lastRefusal() == Recordset::Refusal::RowGone && rs->isEditing())
                    backOnTheRow();
            });
        });
    QObject::connect(rs, &Recordset::positionChanged, view, [view, model](int row) {
        if (row < 0 || view->currentIndex().row() == row)
            return;
        const int column = std::max(0, view->currentIndex().column());
        view->selectionModel()->setCurrentIndex(model->index(row, column),
                                                QItemSelectionModel::NoUpdate);
    });
}

} // namespace platform
