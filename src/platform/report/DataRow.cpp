/*
 * Looks up a row's values by column name: Columns folds its names into a hash when built, and a
 * lookup folds the asked name to get the position.
 */
#include "platform/report/DataRow.h"

#include "platform/text/CaseFold.h"

namespace platform::report {

Columns::Columns(QStringList names) : m_names(std::move(names))
{
    for (int i = 0; i < m_names.size(); ++i) {
        const QString key = folded(m_names[i]);
        if (!m_index.contains(key)) // a repeated name: the first one is found
            m_index.insert(key, i);
    }
}

int Columns::indexOf(QStringView name) const
{
    return m_index.value(folded(name), -1);
}

DataRow::DataRow(std::shared_ptr<const Columns> columns, QVector<QVariant> values)
    : m_columns(std::move(columns)), m_values(std::move(values))
{
}

bool DataRow::hasColumn(QStringView name) const
{
    return m_columns && m_columns->indexOf(name) >= 0;
}

QVariant DataRow::value(QStringView name) const
{
    const int i = m_columns ? m_columns->indexOf(name) : -1;
    // A row may hold fewer values than there are columns; a column past its end reads as null,
    // though hasColumn() still says true.
    return i >= 0 && i < m_values.size() ? m_values[i] : QVariant();
}

} // namespace platform::report
