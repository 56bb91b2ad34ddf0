#include "spreadsheets/FestivalMarks.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/CaseFold.h"

#include <QSqlQuery>

namespace spreadsheets {
namespace {

// A sub-event key of the festival in the tournament: "<tournament>-<category>-<sex>-
// Festithlon-<sub-event>-Final_A".
bool isFestivalSubEvent(const QString& key, const QString& tournament)
{
    return key.startsWith(tournament + u'-', Qt::CaseInsensitive) &&
           key.mid(tournament.size()).contains(QLatin1String("-Festithlon-"), Qt::CaseInsensitive);
}

} // namespace

const QStringList& festivalEntryTables()
{
    using namespace entries;
    static const QStringList tables{
        tablesOfType(tipo::kVelocidad).entries, tablesOfType(tipo::kObstaculo).entries,
        tablesOfType(tipo::kSalto).entries, tablesOfType(tipo::kLanzamiento).entries,
        tablesOfType(tipo::kMarcha).entries};
    return tables;
}

void FestivalSheet::name(const QString& athleteKey, const QString& subEventKey)
{
    if (!m_named.contains(athleteKey))
        m_athletes << athleteKey;
    m_named[athleteKey].insert(platform::folded(subEventKey));
}

bool FestivalSheet::named(const QString& athleteKey, const QString& subEventKey) const
{
    return m_named.value(athleteKey).contains(platform::folded(subEventKey));
}

std::optional<int> FestivalSheet::writeMark(const QString& athleteKey, const QString& subEventKey,
                                            const QString& mark, QString* error)
{
    int marked = 0;
    const bool written = platform::inTransaction(
        [&](QString* why) {
            for (const QString& table : festivalEntryTables()) {
                const std::optional<int> changed = platform::execSqlChanges(
                    QStringLiteral("UPDATE %1 SET mejor_marca = ? WHERE "
                                   "id_pru = ? AND id_atl = ? AND id_tor = ?")
                        .arg(platform::quoteIdentifier(table)),
                    {entries::textValue(mark), subEventKey, athleteKey, m_tournament}, why);
                if (!changed)
                    return false;
                marked += *changed;
            }
            return true;
        },
        error);
    if (!written)
        return std::nullopt;
    name(athleteKey, subEventKey);
    return marked;
}

std::optional<int> FestivalSheet::removeUnnamedSubEvents(QString* error) const
{
    int removed = 0;
    const bool done = platform::inTransaction(
        [&](QString* why) {
            for (const QString& table : festivalEntryTables()) {
                const QString quoted = platform::quoteIdentifier(table);
                for (const QString& athlete : m_athletes) {
                    QList<qint64> unnamed;
                    const bool read = entries::eachRow(
                        QStringLiteral("SELECT rowid, id_pru, mejor_marca FROM %1 "
                                       "WHERE id_atl = ? AND id_tor = ?")
                            .arg(quoted),
                        {athlete, m_tournament},
                        [&](const QSqlQuery& q) {
                            const QString key = q.value(1).toString();
                            if (isFestivalSubEvent(key, m_tournament) &&
                                q.value(2).toString().isEmpty() && !named(athlete, key))
                                unnamed << q.value(0).toLongLong();
                        },
                        why);
                    if (!read)
                        return false;
                    for (const qint64 rowid : unnamed)
                        if (!platform::execSqlOneRow(
                                QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(quoted),
                                {rowid}, why))
                            return false;
                    removed += static_cast<int>(unnamed.size());
                }
            }
            return true;
        },
        error);
    if (!done)
        return std::nullopt;
    return removed;
}

} // namespace spreadsheets
