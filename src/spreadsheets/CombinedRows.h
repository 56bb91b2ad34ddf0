#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace spreadsheets {

// An entries sheet read whole before any row is entered: which rows are a combined entry's
// sub-events, written beside the combined row that brings them back, and no entries of
// their own.
//
// Two writings come in. The entries workbook of this version names a sub-event as the
// results window lists it ("Heptathlon-Alto"). Earlier versions, and any program keeping
// the workbook's plain layout, name it by the open event's own name ("Alto") with an empty
// seed cell, one row per sub-event of the athlete's combined entry: such rows are her
// combined entry's only when, together, they name every sub-event of it. A hand-made
// sheet's open rows without a seed beside a combined row rarely name them all, and stay
// entries. A combined row the tournament refuses (an indoor pentathlon where none is held)
// keeps its rows too, composed or plain, so that they fall with it, never entered as open
// events.

// What the reading looks at in a row.
struct ListedRow {
    qint32 row = 0;
    QString category, sex, event; // columns 1 to 3, as read
    QString name, document;       // columns 4 and 6: one athlete is one name and document
    bool seeded = false;          // column 10 holds a seed
};

// The combined event a row names and the sub-events its rows may name.
struct CombinedOfRow {
    // As the entries window lists it, or as the combined events' table names it when the
    // lists refuse the row.
    QString event;
    // Listed: one, the sub-events its entry would make in this tournament for the row's
    // own category and sex (none when no member serves the entry). Refused by the lists
    // (its category, sex or event not among their items), the row enters nothing, and its
    // athlete's plain rows are its parts when they name every sub-event of any composition
    // the catalogue knows for it: each is tried, the longest first.
    QList<QStringList> compositions;
    bool listed = true;
};
// Nothing for a row that names no combined event, the lists' or the catalogue's.
using CombinedReader = std::function<std::optional<CombinedOfRow>(const ListedRow&)>;

// The combined event of a sub-event named as the entries workbook names it: "Heptathlon"
// of "Heptathlon-Alto", "Pentathlon Lan." of "Pentathlon Lan.-Bala", whatever the letter
// case ("HEPTATHLON-ALTO", a sheet's capitals, gives "HEPTATHLON"). Nothing for any other
// name. Only the import reads names so: elsewhere a composed name is told case-exactly.
std::optional<QString> composedCombinedEvent(const QString& event);

class SheetCombinedRows {
public:
    SheetCombinedRows() = default;
    // The rows in sheet order.
    SheetCombinedRows(const QList<ListedRow>& rows, const CombinedReader& combinedOf);

    // A row of a combined entry's sub-event: composed, or plain as the athlete's combined
    // row's component.
    bool isSubEventRow(qint32 row) const { return m_combinedRowOf.contains(row); }
    // The athlete's row of the combined event a sub-event row belongs to; 0 for a composed
    // row whose athlete has no row of that combined event.
    qint32 combinedRowOf(qint32 row) const { return m_combinedRowOf.value(row); }
    // The sub-event rows of a combined row, in sheet order.
    QList<qint32> subEventRowsOf(qint32 combinedRow) const
    {
        return m_subEventRows.value(combinedRow);
    }
    // The combined event of a combined row that has sub-event rows, as the lists hold it.
    QString combinedEventOf(qint32 combinedRow) const { return m_events.value(combinedRow); }

private:
    void add(qint32 subEventRow, qint32 combinedRow, const QString& event);

    QHash<qint32, qint32> m_combinedRowOf;
    QHash<qint32, QList<qint32>> m_subEventRows;
    QHash<qint32, QString> m_events;
};

} // namespace spreadsheets
