/*
 * Gathers a tournament's entries into a hash from folded athlete key to one list per source.
 * read() runs the statement sourceSql() builds for each source in turn and passes the rows to
 * add(), which drops repeats; of() then looks an athlete up. A failure at any source discards what
 * was gathered, so a caller gets the complete set or nothing. Keys are folded both when stored and
 * when looked up, and the two must stay alike.
 */
#include "spreadsheets/AthleteEntries.h"

#include "entries/EntryTables.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"

#include <QSqlQuery>

namespace spreadsheets {
namespace {

using platform::quoteIdentifier;

constexpr int kRelayMembers = 8;

// The statement of one source: the athlete key columns first (the relays' eight member
// slots), then bib, event name, category, declared mark and the event row's combined event
// (Null for the relays and the combined entries themselves), in the order of the rows.
QString sourceSql(int source)
{
    // %1, %2 and %3 take the event name, the category and the combined event. read() finds these
    // five columns by position after the athlete keys, so a change of order here must be made
    // there too.
    const QString values = QStringLiteral("PTA.numero, %1, %2, PTA.mejor_marca, %3");
    if (source == kEntrySources - 1) {
        QStringList members;
        for (int m = 1; m <= kRelayMembers; ++m)
            members << QStringLiteral("PTA.id_atl_%1").arg(m);
        return QStringLiteral("SELECT %1, %2 FROM posta_tor_atl PTA, posta P "
                              "WHERE PTA.id_pru = P.id_pru AND PTA.id_tor = ? ORDER BY PTA.rowid")
            .arg(members.join(QStringLiteral(", ")),
                 values.arg(QStringLiteral("P.nombre"), QStringLiteral("P.categoria"),
                            QStringLiteral("NULL")));
    }
    const QString table = entries::athleteEntryTables().at(source);
    if (table == QLatin1String("combinadas_tor_atl"))
        return QStringLiteral("SELECT PTA.id_atl, %1 FROM combinadas_tor_atl PTA "
                              "WHERE PTA.id_tor = ? ORDER BY PTA.rowid")
            .arg(values.arg(QStringLiteral("PTA.nombre"), QStringLiteral("PTA.categoria"),
                            QStringLiteral("NULL")));
    // Dropping the eight characters of the suffix gives the event table: x_tor_atl joins to x.
    const QString events = table.chopped(int(QStringLiteral("_tor_atl").size()));
    return QStringLiteral("SELECT PTA.id_atl, %1 FROM %2 PTA, %3 P "
                          "WHERE PTA.id_pru = P.id_pru AND PTA.id_tor = ? ORDER BY PTA.rowid")
        .arg(values.arg(QStringLiteral("P.nombre"), QStringLiteral("P.categoria"),
                        QStringLiteral("P.combinada")),
             quoteIdentifier(table), quoteIdentifier(events));
}

// Keeps NULL as a null string, distinct from an empty one, for the null checks in sameEntry().
QString entryText(const QSqlQuery& query, int column)
{
    const QVariant value = query.value(column);
    return value.isNull() ? QString() : value.toString();
}

// The database compares these texts without regard to letter case.
bool sameEntry(const AthleteEntry& a, const AthleteEntry& b)
{
    // Text comparison alone would make a null string equal to an empty one, hence the null checks;
    // combinada has none, so there the two count as equal.
    return platform::folded(a.numero) == platform::folded(b.numero) &&
           platform::folded(a.nombre) == platform::folded(b.nombre) &&
           platform::folded(a.categoria) == platform::folded(b.categoria) &&
           platform::folded(a.mejorMarca) == platform::folded(b.mejorMarca) &&
           platform::folded(a.combinada) == platform::folded(b.combinada) &&
           a.numero.isNull() == b.numero.isNull() && a.nombre.isNull() == b.nombre.isNull() &&
           a.categoria.isNull() == b.categoria.isNull() &&
           a.mejorMarca.isNull() == b.mejorMarca.isNull();
}

} // namespace

std::optional<TournamentEntries> TournamentEntries::read(const QString& idTor, EntryValues values,
                                                         QString* error)
{
    TournamentEntries all;
    for (int source = 0; source < kEntrySources; ++source) {
        QSqlQuery query(platform::Database::connection());
        query.setForwardOnly(true);
        if (!platform::prepare(query, sourceSql(source), {idTor}, error))
            return std::nullopt;
        if (!query.exec()) {
            if (error)
                *error = platform::refusalOf(query);
            return std::nullopt;
        }
        // Athlete keys fill the first columns: for the relays 0 to 7, so the bib is column 8 and
        // the combined event 12; for other sources the bib is column 1.
        const int keys = source == kEntrySources - 1 ? kRelayMembers : 1;
        while (query.next()) {
            // Left null, both fields compare equal in sameEntry(), so rows that differ only there
            // merge.
            const bool declared = values == EntryValues::WithDeclaredMark;
            AthleteEntry entry{entryText(query, keys), entryText(query, keys + 1),
                               entryText(query, keys + 2),
                               declared ? entryText(query, keys + 3) : QString(),
                               declared ? entryText(query, keys + 4) : QString()};
            // A relay row is added once for each filled slot; NULL slots are skipped.
            for (int k = 0; k < keys; ++k)
                if (!query.value(k).isNull())
                    all.add(query.value(k).toString(), source, entry);
        }
    }
    return all;
}

void TournamentEntries::add(const QString& idAtl, int source, const AthleteEntry& entry)
{
    std::vector<AthleteEntry>& list = m_byAthlete[platform::folded(idAtl)][source];
    for (const AthleteEntry& held : list)
        if (sameEntry(held, entry))
            return;
    list.push_back(entry);
}

const EntriesBySource& TournamentEntries::of(const QString& idAtl) const
{
    // Lets a reference be returned for an athlete without entries; a found one points into this
    // object and must not outlive it.
    static const EntriesBySource none;
    const auto found = m_byAthlete.constFind(platform::folded(idAtl));
    return found == m_byAthlete.constEnd() ? none : *found;
}

} // namespace spreadsheets
