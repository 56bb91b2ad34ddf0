#include "platform/db/DataControl.h"

#include "platform/db/Database.h"

namespace platform {

DataControl::DataControl(QObject* parent) : DataControl(Database::connection(), parent) {}

DataControl::DataControl(QSqlDatabase db, QObject* parent) : QObject(parent), m_recordset(db, this)
{
}

void DataControl::setRecordSource(const QString& sql, const QVariantList& params)
{
    m_sql = sql;
    m_params = params;
}

bool DataControl::Refresh()
{
    return m_recordset.open(m_sql, m_params,
                            m_keepsRows ? Recordset::OnRefusal::KeepRows
                                        : Recordset::OnRefusal::Close);
}

bool DataControl::query(const QString& sql, const QVariantList& params)
{
    setRecordSource(sql, params);
    return Refresh();
}

} // namespace platform
