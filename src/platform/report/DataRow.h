#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <QVector>
#include <memory>
#include <vector>

namespace platform::report {

// The column names of a set of rows, shared by all of them; a column is found by its
// name with letter case ignored.
class Columns {
public:
    explicit Columns(QStringList names);
    const QStringList& names() const { return m_names; }
    int indexOf(QStringView name) const; // -1 when there is none

private:
    QStringList m_names;
    QHash<QString, int> m_index; // case-folded name -> position
};

// One row of a report's data. The rows of a sheet form a tree: the root holds the
// group rows, each group row the detail rows printed under its group header (a layout
// without group bands prints the root's rows as detail rows).
class DataRow {
public:
    DataRow() = default;
    DataRow(std::shared_ptr<const Columns> columns, QVector<QVariant> values);

    bool hasColumn(QStringView name) const;
    // Null when the row has no such column.
    QVariant value(QStringView name) const;
    const std::shared_ptr<const Columns>& columns() const { return m_columns; }
    const QVector<QVariant>& values() const { return m_values; }

    std::vector<DataRow>& children() { return m_children; }
    const std::vector<DataRow>& children() const { return m_children; }

private:
    std::shared_ptr<const Columns> m_columns;
    QVector<QVariant> m_values;
    std::vector<DataRow> m_children;
};

} // namespace platform::report
