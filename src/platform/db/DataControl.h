#pragma once

#include "platform/db/Recordset.h"

#include <QObject>
#include <QSqlDatabase>

namespace platform {

// What a window's hidden data control was: a record source set at run time (a SELECT
// with its bound values) and the record set it yields on Refresh. Grids and fields
// bind to its record set; the record set object stays the same across refreshes.
class DataControl : public QObject {
    Q_OBJECT
public:
    explicit DataControl(QObject* parent = nullptr);
    DataControl(QSqlDatabase db, QObject* parent);

    void setRecordSource(const QString& sql, const QVariantList& params = {});
    QString RecordSource() const { return m_sql; }
    QVariantList parameters() const { return m_params; }

    // Runs the record source again; false with lastError() when it fails.
    bool Refresh();
    // Whether a refused read of the record source whose rows the record set holds leaves
    // those rows (Recordset::OnRefusal::KeepRows) rather than none: a window's grid read
    // again keeps showing what it showed. Off unless set.
    void setKeepsRowsWhenRefused(bool keeps) { m_keepsRows = keeps; }
    // setRecordSource and Refresh in one step.
    bool query(const QString& sql, const QVariantList& params = {});

    Recordset& recordset() { return m_recordset; }
    const Recordset& recordset() const { return m_recordset; }
    QString lastError() const { return m_recordset.lastError(); }

private:
    QString m_sql;
    QVariantList m_params;
    bool m_keepsRows = false;
    Recordset m_recordset;
};

} // namespace platform
