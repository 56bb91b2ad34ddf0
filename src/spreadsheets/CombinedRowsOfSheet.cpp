/*
 * Reads an entries sheet into ListedRow values, then lets SheetCombinedRows pair the combined rows
 * with their sub-event rows. For each row that pairing calls CombinedOfRows, which resolves
 * category, sex and event against the lists and plans the entry's sub-events, or falls back to the
 * catalogue's compositions when the lists refuse the row. holdsCombinedEntry() stands apart and
 * asks the database about entries already stored.
 */
#include "spreadsheets/CombinedRowsOfSheet.h"

#include "catalogue/EntriesCatalogue.h"
#include "combined/CombinedMembers.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "spreadsheets/ImportLists.h"
#include "spreadsheets/ImportRows.h"

namespace spreadsheets {
namespace {

// The combined event of a row through the lists; the event list of each category and sex
// is made once.
class CombinedOfRows {
public:
    explicit CombinedOfRows(const EntryLists& lists) : m_lists(lists) {}

    std::optional<CombinedOfRow> operator()(const ListedRow& row)
    {
        // Every combined event's name ends so: the other rows go no further.
        if (!row.event.contains(QLatin1String("hlon"), Qt::CaseInsensitive))
            return std::nullopt;
        const qsizetype category =
            categoryItem(m_lists.categories, row.category, ImportKind::Entries);
        const qsizetype sex = sexItem(m_lists.sexes, row.sex);
        if (category < 0 || sex < 0)
            return refused(row);
        const QString& categoryName = m_lists.categories[category];
        const QString& sexName = m_lists.sexes[sex];
        const QStringList& events = eventsOf(categoryName, sexName);
        const qsizetype event = eventItem(events, row.event, ImportKind::Entries);
        if (event < 0)
            return refused(row);
        // A listed event of another type is no combined row, so it can still be a component or an
        // ordinary entry.
        if (entries::eventTypeOfName(events[event]) != entries::tipo::kCombinada)
            return std::nullopt;
        const tournaments::Tournament& t = m_lists.tournament;
        // Without a plan this stays empty; SheetCombinedRows skips an empty composition, so the
        // row then claims no plain rows.
        QStringList subEvents;
        if (const auto plan = combined::planCombinedEntry(
                {events[event], categoryName, sexName, t.pais, t.nombre, t.wma, t.pistaCubierta}))
            for (const combined::SubEventPlan& sub : plan->subEvents)
                subEvents << sub.name;
        return CombinedOfRow{events[event], {subEvents}};
    }

private:
    // A row the lists refuse, naming a combined event of the catalogue: its parts are read
    // by every composition of it, since the tournament composes none.
    static std::optional<CombinedOfRow> refused(const ListedRow& row)
    {
        const auto known = combined::everyComposition(row.event.trimmed());
        if (!known)
            return std::nullopt;
        return CombinedOfRow{known->event, known->compositions, false};
    }

    // The reference points into m_events and a later insertion may move it, so use it before the
    // next call.
    const QStringList& eventsOf(const QString& category, const QString& sex)
    {
        // The line break keeps apart pairs that would otherwise join to the same text, such as
        // "ab" with "c" and "a" with "bc".
        const QString key = category + u'\n' + sex;
        auto found = m_events.find(key);
        if (found == m_events.end()) {
            const tournaments::Tournament& t = m_lists.tournament;
            found =
                m_events.insert(key, catalogue::entriesEventNames({t.otr, t.pistaCubierta, category,
                                                                   sex, t.pais, m_lists.profile}));
        }
        return *found;
    }

    const EntryLists& m_lists;
    QHash<QString, QStringList> m_events;
};

// A non-empty mark counts as a seed, which keeps a plainly named row from being taken as a
// component.
ListedRow listed(const ImportRow& row)
{
    return {row.row,
            row.category,
            row.sex,
            row.event,
            row.athlete.VarNom,
            row.athlete.VarDocu,
            !row.mark.isEmpty()};
}

} // namespace

SheetCombinedRows combinedRowsOfSheet(const platform::workbook::Sheet& sheet,
                                      const EntryLists& lists)
{
    QList<ListedRow> rows;
    // Tested apart from the loop, since an empty row here must not end the reading before the list
    // begins.
    const qint32 second = kFirstDataRow - 1;
    if (isDataRow(sheet, second))
        rows << listed(readImportRow(sheet, second, ImportKind::Entries));
    for (qint32 r = kFirstDataRow; isDataRow(sheet, r); ++r)
        rows << listed(readImportRow(sheet, r, ImportKind::Entries));
    // std::function copies what it is given; std::ref keeps this object and its cache in use. The
    // reader is called only during construction, so a local is enough.
    CombinedOfRows combinedOf(lists);
    return SheetCombinedRows(rows, std::ref(combinedOf));
}

bool holdsCombinedEntry(const QString& idTor, const QStringList& athleteKeys, const QString& event)
{
    // One query per key, ending at the first hit; without keys the answer is false.
    for (const QString& key : athleteKeys)
        if (platform::scalar(QStringLiteral("SELECT 1 FROM combinadas_tor_atl WHERE id_tor = ? "
                                            "AND id_atl = ? AND nombre = ?"),
                             {idTor, key, event}))
            return true;
    return false;
}

} // namespace spreadsheets
