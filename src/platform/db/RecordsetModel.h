#pragma once

#include "platform/db/Recordset.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QSet>

class QTableView;

namespace platform {

// A grid's view of a record set. Editing a cell edits the record set's current row;
// the row is written to the database when the grid's current row changes (or on
// saveRow()). A refused write is announced with writeFailed().
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(Recordset* recordset, QObject* parent = nullptr);

    Recordset* recordset() const { return m_rs; }

    // Caption shown over a column instead of the field name.
    void setHeader(int column, const QString& caption);
    void setReadOnly(int column, bool readOnly = true);
    // Every column read-only (a browse-only grid).
    void setAllReadOnly(bool readOnly) { m_allReadOnly = readOnly; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Writes the row being edited now (before a window closes, say). Leaving the row
    // in a bound grid does the same.
    bool saveRow();

public slots:
    // A closing cell editor only hands its value to the row: the row is written
    // when the user leaves it, not at every Enter.
    bool submit() override { return true; }
    // Escape in a cell editor drops that cell's typing only (the editor's text never
    // reaches the row): the row's other changes stay pending. Dropping a whole row is
    // the record set's CancelUpdate().
    void revert() override {}

signals:
    void writeFailed(const QString& reason);

private:
    Recordset* m_rs;
    QHash<int, QString> m_headers;
    QSet<int> m_readOnly;
    bool m_allReadOnly = false;
};

// Sets `model` on `view` and keeps the grid's current row and the record set's current
// row together: moving in the grid moves the record set (which saves the row left).
void bindGrid(QTableView* view, RecordsetModel* model);

} // namespace platform
