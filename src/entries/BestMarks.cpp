/*
 * Finds an athlete's best recent mark in an event and proposes it for the mark box. Bus_Mej_Mar
 * derives the event's type and searches twice, once over declared seeds and once over results.
 * Each search is built as SQL text with its bound values by combinedSearch or eventSearch, and
 * best() reads the rows and keeps the winner. The database filters the rows, but the marks are
 * compared in C++, because they are texts whose value depends on the event. The builders and
 * best() share a fixed column order, so a change to one SELECT list must be matched in the other
 * places. Rut_Com_Res then picks between the two marks.
 */
#include "entries/BestMarks.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "entries/MarkValue.h"
#include "entries/SeedEventName.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/seams/Seams.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/Jet.h"
#include "platform/text/NamePattern.h"
#include "platform/text/SeedBox.h"

#include <span>

namespace entries {
namespace {

using platform::quoteIdentifier;

// Besides choosing the column, the kind of search decides the filters: only a declared seed is
// held to the wind and implement-weight rules and read under its event row's name.
enum class Search { Declared, Obtained };

const char* markColumn(Search search)
{
    return search == Search::Declared ? "mejor_marca" : "marca";
}

// "7.260 Kgs" for men and "4.000 Kgs" for women, by category.
struct WeightRow {
    // A row with a single category leaves the second pointer null, and implementWeight has to test
    // for that before comparing.
    const char* categories[2];
    const char* men;
    const char* women;
};

// The spans point into static tables, so they stay valid after the return. An event with another
// ending gets an empty span, over which the caller's loop does nothing.
std::span<const WeightRow> weightRows(const QString& event)
{
    static const WeightRow hammer[] = {{{"Mayores", "U23"}, "7.260 Kgs", "4.000 Kgs"},
                                       {{"U20"}, "6.000 Kgs", "4.000 Kgs"},
                                       {{"U18"}, "3.000 Kgs", "3.000 Kgs"},
                                       {{"U16"}, "4.000 Kgs", "3.000 Kgs"},
                                       {{"U14"}, "3.000 Kgs", "3.000 Kgs"}};
    static const WeightRow shot[] = {{{"Mayores", "U23"}, "7.260 Kgs", "4.000 Kgs"},
                                     {{"U20"}, "6.000 Kgs", "4.000 Kgs"},
                                     {{"U18"}, "5.000 Kgs", "3.000 Kgs"},
                                     {{"U16"}, "4.000 Kgs", "3.000 Kgs"},
                                     {{"U14"}, "4.000 Kgs", "3.000 Kgs"}};
    static const WeightRow discus[] = {{{"Mayores", "U23"}, "2.000 Kgs", "1.000 Kgs"},
                                       {{"U20"}, "1.750 Kgs", "1.000 Kgs"},
                                       {{"U18"}, "1.500 Kgs", "1.000 Kgs"},
                                       {{"U16"}, "1.000 Kgs", "0.750 Kgs"},
                                       {{"U14"}, "1.000 Kgs", "0.750 Kgs"}};
    static const WeightRow javelin[] = {{{"Mayores", "U23"}, "0.800 Kgs", "0.600 Kgs"},
                                        {{"U20"}, "0.800 Kgs", "0.600 Kgs"},
                                        {{"U18"}, "0.500 Kgs", "0.500 Kgs"},
                                        {{"U16"}, "0.600 Kgs", "0.400 Kgs"},
                                        {{"U14"}, "0.400 Kgs", "0.400 Kgs"}};
    if (platform::nameMatches(u"*Martillo", event))
        return hammer;
    if (platform::nameMatches(u"*Bala", event))
        return shot;
    if (platform::nameMatches(u"*Disco", event))
        return discus;
    if (platform::nameMatches(u"*Jabalina", event))
        return javelin;
    return {};
}

// These events, flat or as the ending of a longer name, count as declared seeds only with an
// accepted wind reading.
bool windRuled(const QString& event)
{
    return platform::matchesAnyName(event, {"100", "200", "*-100", "*-200"});
}

struct SearchSql {
    // The values in `params` must stand in the order of the question marks in `sql`.
    QString sql;
    QVariantList params;
    bool weight = false; // the row's fifth column is the implement weight
    int eventName = -1;  // the columns of the name, the category and the key of the row's
                         // event row, or none
};

// The year window: this year or the one before, as text inside the date.
platform::SqlCondition yearWindow(const QString& column)
{
    // When the clock says 2025, dates holding "2025" or "2024" pass. The match is on text, so the
    // date need not be parsed.
    const int year = platform::seams::now().date().year();
    const auto thisYear = platform::containsText(column, QString::number(year));
    const auto lastYear =
        platform::containsText(column, QStringLiteral("%1").arg(year - 1, 4, 10, QLatin1Char('0')));
    // The parentheses hold the OR together when the caller joins this condition to others with
    // AND; without them a row of last year would pass whatever its athlete.
    return {u'(' + thisYear.sql + QStringLiteral(" OR ") + lastYear.sql + u')',
            thisYear.params + lastYear.params};
}

SearchSql combinedSearch(const BestMarkQuery& q, Search search)
{
    const QString m = QStringLiteral("PTA.") + QLatin1String(markColumn(search));
    const auto years = yearWindow(QStringLiteral("T.inicio"));
    // The name is in the entry row, so no event table is joined, and the year comes from the
    // tournament's start instead of an event date. The columns 0 to 3 are the same as in
    // eventSearch, as best() expects.
    return {QStringLiteral("SELECT %1, T.lugar, T.inicio, T.fin FROM combinadas_tor_atl PTA "
                           "JOIN torneo T ON T.id_tor = PTA.id_tor "
                           "WHERE PTA.id_atl = ? AND PTA.nombre = ? AND %1 <> '' AND %2 "
                           "ORDER BY PTA.rowid")
                .arg(m, years.sql),
            QVariantList{q.athleteKey, q.event} + years.params};
}

// Builds the statement piece by piece, adding each condition's values right after its text. A
// condition inserted elsewhere must have its values inserted at the same place, or every later
// placeholder gets the wrong one.
SearchSql eventSearch(const QString& type, const BestMarkQuery& q, Search search)
{
    const TypeTables tables = tablesOfType(type);
    const QString m = QStringLiteral("PTA.") + QLatin1String(markColumn(search));
    const bool throws = type == tipo::kLanzamiento;
    SearchSql s;
    s.weight = throws;
    // A declared seed is read under the name its event row stores (seedNameOfRow): the row
    // joined by its key.
    if (search == Search::Declared)
        s.eventName = throws ? 5 : 4;
    // Columns 0 to 3 are the mark, the place, the start and the end. A throw adds its weight as
    // column 4, which pushes the event name from 4 to 5.
    s.sql =
        QStringLiteral("SELECT %1, T.lugar, T.inicio, T.fin%2%3 FROM %4 PTA "
                       "JOIN %5 P ON P.id_pru = PTA.id_pru "
                       "JOIN torneo T ON T.id_tor = PTA.id_tor WHERE ")
            .arg(m, throws ? QStringLiteral(", P.peso") : QString(),
                 s.eventName >= 0 ? QStringLiteral(", P.nombre, P.categoria, P.id_pru") : QString(),
                 quoteIdentifier(tables.entries), quoteIdentifier(tables.events));
    if (type == tipo::kPosta) {
        // The same four athletes, in any order.
        QStringList memberSlots;
        for (int slot = 1; slot <= 4; ++slot) {
            // Each of the four slots must hold one of the four members, so the member list is
            // bound four times, sixteen values in all. A team stored in another running order
            // still matches.
            memberSlots << QStringLiteral("PTA.id_atl_%1 IN (?, ?, ?, ?)").arg(slot);
            for (const QString& member : q.members)
                s.params << member;
        }
        s.sql += memberSlots.join(QLatin1String(" AND "));
    } else {
        s.sql += QStringLiteral("PTA.id_atl = ?");
        s.params << q.athleteKey;
    }
    s.sql += QStringLiteral(" AND P.nombre = ?");
    s.params << q.event;
    // Only timed types are filtered by timing, so a manual time is not weighed against an
    // electronic one.
    if (isTimedType(type)) {
        s.sql += QStringLiteral(" AND P.crono = ?");
        s.params << q.timing;
    }
    // This drops Null marks as well as empty ones, since a comparison with Null is not true in
    // SQL.
    s.sql += QStringLiteral(" AND %1 <> ''").arg(m);
    const auto years = yearWindow(QStringLiteral("P.fecha"));
    s.sql += QStringLiteral(" AND ") + years.sql;
    s.params += years.params;
    if (search == Search::Declared) {
        // The wind is stored as text, so its accepted range is spelled out in patterns: "+1.8",
        // "+2.0" and "-0.5" pass, "+2.1" does not. A row with an empty wind is left out.
        if (type == tipo::kVelocidad && windRuled(q.event))
            s.sql += QStringLiteral(" AND (P.viento LIKE '+0.%' OR P.viento LIKE '+1.%' OR "
                                    "P.viento LIKE '+2.0' OR P.viento LIKE '-%')");
        if (throws)
            if (const auto weight = implementWeight(q.event, q.category, q.sex)) {
                // Where implementWeight gives nothing, this condition is absent and a throw with
                // an implement of any weight counts.
                s.sql += QStringLiteral(" AND P.peso = ?");
                s.params << *weight;
            }
    }
    // The order of storage matters to best(), which keeps the earlier of two equal marks.
    s.sql += QStringLiteral(" ORDER BY PTA.rowid");
    return s;
}

// The best mark of the rows, each read by `readerOf` (platform::seedMarkReader for declared
// seeds, platform::eventMarkReader for results) under its event row's name where the search
// reads it (seedNameOfRow), else under `event`: a road race's typed whole-second times and its
// photo-finish fractions on one scale.
FoundMark best(const SearchSql& s, Search search, const QString& event,
               platform::MarkReader (*readerOf)(const QString& eventName), MarkDirection direction)
{
    // `found` starts with the mark "0", which is what the caller gets when no row has a usable
    // mark.
    FoundMark found;
    std::optional<double> foundValue;
    QHash<QString, platform::MarkReader> readers; // by name: the rows name few
    eachRow(s.sql, s.params, [&](const QSqlQuery& row) {
        const QString mark = row.value(0).toString();
        const QString name = s.eventName >= 0 ? seedNameOfRow(row.value(s.eventName).toString(),
                                                              row.value(s.eventName + 1).toString(),
                                                              row.value(s.eventName + 2).toString())
                                              : event;
        // A reader is built once for each name. Inserting may move the hash's contents, so the
        // iterator that insert returns replaces the old one.
        auto reader = readers.constFind(name);
        if (reader == readers.cend())
            reader = readers.insert(name, readerOf(name));
        // A mark without a value is skipped and not taken as zero, since zero would beat every
        // real time.
        const std::optional<double> value = reader->value(mark);
        if (!value)
            return;
        // Of equal marks the one stored first stays.
        if (foundValue && compareMarkValues(value, foundValue, direction) >= 0)
            return;
        // The first usable mark gets here, and afterwards only one strictly better in `direction`.
        // The value, the text and the tool tip change together, so they describe the same row.
        foundValue = value;
        found.mark = mark;
        found.toolTip = row.value(1).toString() + u' ' + row.value(2).toString() +
                        QStringLiteral(" - ") + row.value(3).toString();
        // Column 4 is the weight only for throws; in other declared searches the event name stands
        // there.
        if (s.weight) {
            found.toolTip += QStringLiteral(") Peso  ") + row.value(4).toString();
            if (search == Search::Obtained)
                found.toolTip.prepend(QStringLiteral("MARCA OBETENIDA EN "));
        }
    });
    return found;
}

} // namespace

std::optional<QString> implementWeight(const QString& event, const QString& category,
                                       const QString& sex)
{
    // Category and sex are compared exactly, letter case included. For an event ending in "Bala",
    // "U20" with "F" gives "4.000 Kgs"; a sex other than "M" or "F" gives nothing, even in a
    // listed category.
    for (const WeightRow& row : weightRows(event))
        for (const char* c : row.categories)
            if (c && category == QLatin1String(c)) {
                if (sex == QLatin1String("M"))
                    return QString::fromLatin1(row.men);
                if (sex == QLatin1String("F"))
                    return QString::fromLatin1(row.women);
                return std::nullopt;
            }
    return std::nullopt;
}

BestMarks Bus_Mej_Mar(const BestMarkQuery& query)
{
    BestMarks marks;
    // An unknown type becomes an empty text, for which no entry table is found. The result then
    // keeps `searched` false, which tells "not looked up" from "looked up and found nothing".
    const QString type = eventTypeOfName(query.event).value_or(QString());
    if (tablesOfType(type).entries.isEmpty())
        return marks;
    marks.searched = true;
    // Both searches use one direction, fixed by the event: lower is better for times, higher for
    // distances and points.
    const MarkDirection direction = markDirection(query.event, type);
    // A declared seed of the seed box's starting text is no mark; a result is its value.
    for (const Search search : {Search::Declared, Search::Obtained}) {
        // Combined events need a builder of their own because eventSearch joins an event table and
        // filters on its date.
        const SearchSql sql = type == tipo::kCombinada ? combinedSearch(query, search)
                                                       : eventSearch(type, query, search);
        const bool declared = search == Search::Declared;
        (declared ? marks.declared : marks.obtained) =
            best(sql, search, query.event,
                 declared ? platform::seedMarkReader : platform::eventMarkReader, direction);
    }
    return marks;
}

std::optional<MarkProposal> Rut_Com_Res(const BestMarks& marks)
{
    // Only the number the mark begins with tells whether there is a mark.
    const bool declared = platform::jetVal(marks.declared.mark) != 0;
    const bool obtained = platform::jetVal(marks.obtained.mark) != 0;
    // The result is preferred even when the declared mark is better; the two are not compared. A
    // mark still at "0" reads as zero and is passed over.
    if (obtained)
        return MarkProposal{marks.obtained.mark, marks.obtained.toolTip};
    if (declared)
        return MarkProposal{marks.declared.mark, marks.declared.toolTip};
    return std::nullopt;
}

} // namespace entries
