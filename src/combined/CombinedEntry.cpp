/*
 * Enters one athlete in a combined event: the combined row first, then an event row and an entry
 * for each sub-event that planCombinedEntry names. Rut_Comb drives it inside one transaction, and
 * the helpers report a database failure through `error` for it to return. Keys tie the rows
 * together: each sub-event's key is built from the combined key, and both the event row and the
 * athlete's entry use it.
 */
#include "combined/CombinedEntry.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventKey.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "tournaments/TournamentRules.h"

namespace combined {

using entries::ColumnValue;
using entries::EntryRequest;
using entries::RowWrite;

namespace {

// Stores the reason when the caller asked for one and hands back Failed, so a refusal is a single
// return.
RowWrite failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return RowWrite::Failed;
}

// Whether a row answers `sql`; nothing when the database fails (the reason in `error`).
std::optional<bool> found(const QString& sql, const QVariantList& params, QString* error)
{
    QString why;
    const auto row = platform::scalar(sql, params, &why);
    // The reason text marks a failure; an absent value without a reason just means that no row
    // answers.
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return row.has_value();
}

// The event's name goes into `nombre` here and into `combinada` of the sub-event rows, which is
// how those rows name the combined event they belong to.
bool writeCombinedRow(const EntryRequest& r, const QString& key, QString* error)
{
    return entries::insertRow(QStringLiteral("combinadas_tor_atl"),
                              {{"id_tor", r.event.tournament},
                               {"id_pru", key},
                               {"id_atl", r.athleteKey},
                               {"nombre", r.event.event},
                               {"numero", r.bib},
                               {"Club", r.club},
                               {"asociacion", r.asociacion},
                               {"federacionpro", r.federacionpro},
                               {"federacionnac", r.federacionnac},
                               {"mejor_marca", r.mark},
                               {"categoria", r.event.category},
                               {"observacion", r.remark}},
                              error);
}

// The event row of a sub-event, made by its first entrant with the columns its plan
// names; a row that exists keeps what its first entrant wrote.
bool ensureSubEventRow(const SubEventPlan& sub, const EntryRequest& r, const QString& key,
                       QString* error)
{
    // A table name cannot be bound as a parameter, so it is quoted into the text; the key is
    // bound.
    const QString table = entries::tablesOfType(sub.eventType).events;
    const auto exists = found(
        QStringLiteral("SELECT 1 FROM %1 WHERE id_pru = ?").arg(platform::quoteIdentifier(table)),
        {key}, error);
    if (!exists)
        return false;
    if (*exists)
        return true;
    // A walk's plan leaves the round out, so its row gets no `ser_semi_final` although its key
    // still ends in "-Final_A".
    std::vector<ColumnValue> values{{"id_pru", key}};
    if (sub.writesRound)
        values.push_back({"ser_semi_final", entries::kFinalA});
    values.push_back({"nombre", sub.name});
    if (sub.writesTiming)
        values.push_back({"crono", r.tournamentTiming});
    values.push_back({"combinada", r.event.event});
    if (sub.writesCategory)
        values.push_back({"categoria", r.event.category});
    return entries::insertRow(table, values, error);
}

// The athlete's entry in a sub-event, through the entry writer of its type: key, bib and
// team codes; the seed mark and the remark belong to the combined row only.
bool enterSubEvent(const SubEventPlan& sub, const EntryRequest& r, const QString& key,
                   QString* error)
{
    // A copy, because `r` serves the next sub-events too.
    EntryRequest entry = r;
    entry.mode = entries::EntryMode::Entry;
    entry.context = entries::kContextEntries;
    entry.mark.clear();
    entry.remark.clear();
    entry.place.reset();
    entry.notices = false; // an entry that exists already is simply kept
    shell::FilledTexts unused;
    // NotWritten counts as success: an entry that exists already does not stop the remaining
    // sub-events.
    return entries::writeEntryRow(sub.eventType, entry, key, unused, error) != RowWrite::Failed;
}

// %2 stands twice in the text, so four values fill five places.
shell::FilledText noSubEventsNotice(const EntryRequest& r)
{
    return {QString::fromUtf8("%1 quedó inscripto en %2 pero no se crearon sus pruebas: %2 no "
                              "tiene pruebas para la categoría %3 y el sexo %4"),
            {r.name, r.event.event, r.event.category, r.event.sex}};
}

} // namespace

// Filled by position: five texts, then two flags. Two texts swapped here would still compile and
// choose a wrong member.
CombinedEntryFacts factsOf(const EntryRequest& r)
{
    return {r.event.event,    r.event.category, r.event.sex, r.tournamentCountry,
            r.tournamentName, r.masters,        r.indoor};
}

QString subEventKey(const QString& combinedKey, const QString& subEvent)
{
    // Key "K" and sub-event "100" give "K-100-Final_A"; Rut_Comb relies on the round being the
    // last part.
    return combinedKey + u'-' + subEvent + u'-' + entries::kFinalA;
}

RowWrite Rut_Comb(const EntryRequest& r, const QString& combinedKey, shell::FilledTexts& notices,
                  QString* error)
{
    // A return before the commit leaves the work uncommitted, so a failure in a late sub-event
    // also takes back the combined row and the earlier sub-events.
    platform::Transaction tx;
    if (!tx.isActive())
        return failed(error, tx.failure());

    const auto entered =
        found(QStringLiteral("SELECT 1 FROM combinadas_tor_atl WHERE id_pru = ? AND id_tor = ? "
                             "AND id_atl = ?"),
              {combinedKey, r.event.tournament, r.athleteKey}, error);
    if (!entered)
        return RowWrite::Failed;
    if (*entered) {
        // Leaves before the plan is made, so sub-events are not completed for an athlete who
        // already has the combined row.
        if (r.notices)
            notices << shell::FilledText(QString::fromUtf8("%1 ya está Inscripto en esta prueba"),
                                         {r.name});
        return RowWrite::NotWritten;
    }

    if (!writeCombinedRow(r, combinedKey, error))
        return RowWrite::Failed;
    const auto plan = planCombinedEntry(factsOf(r));
    if (!plan) {
        if (r.notices)
            notices << noSubEventsNotice(r);
    } else {
        for (const SubEventPlan& sub : plan->subEvents) {
            // Cutting "Final_A" off "K-100-Final_A" leaves "K-100-", to which the longest round
            // name is added; the bound is checked on that text instead of on the key itself.
            const QString key = subEventKey(combinedKey, sub.name);
            // Its heats too stay within what any writer stores.
            const QString longest = key.chopped(entries::kFinalA.size()) + entries::kLongestRound;
            if (const auto tooLong = tournaments::eventKeyOverBound(longest, key))
                return failed(error, tooLong->translated());
            // The event row comes before the entry that refers to its key; the || skips the entry
            // when the event row fails.
            if (!ensureSubEventRow(sub, r, key, error) || !enterSubEvent(sub, r, key, error))
                return RowWrite::Failed;
        }
    }
    return tx.commit(error) ? RowWrite::Written : RowWrite::Failed;
}

} // namespace combined
