#include "marks/Statement.h"

#include "entries/EntryTables.h"
#include "marks/Filters.h"
#include "platform/text/EntryFormat.h"
#include "results/EntryFormat.h"

namespace marks {
namespace {

using platform::SqlCondition;

// Relay entries have no athlete: their category and sex are pieces of the event key, right
// after the tournament's key ("<id_tor>-U20-F-Posta 4x100-...").
SqlCondition relayCategoryAndSex(const Selection& selection)
{
    return platform::keyPrefix(QStringLiteral("substr(PTA.id_pru, length(PTA.id_tor) + 2)"),
                               selection.category + u'-' + selection.sex + u'-');
}

SqlCondition whereOf(const Selection& selection, const Scope& scope, Family family,
                     const QString& eventType)
{
    const entries::TypeTables tables = entries::tablesOfType(eventType);
    // The joins run in the order written (CROSS JOIN): the event's rows by name, their
    // entries, then the athlete, whose sex and age turn most entries away before their
    // tournament is read.
    SqlCondition where;
    if (family == Family::Combined) {
        where.sql = QStringLiteral("FROM %1 PTA CROSS JOIN atleta A CROSS JOIN torneo T WHERE "
                                   "PTA.nombre = ? AND A.id_atl = PTA.id_atl AND T.id_tor = "
                                   "PTA.id_tor")
                        .arg(tables.entries);
    } else if (family == Family::Relays) {
        where.sql = QStringLiteral("FROM %1 P CROSS JOIN %2 PTA CROSS JOIN torneo T WHERE "
                                   "P.nombre = ? AND PTA.id_pru = P.id_pru AND T.id_tor = "
                                   "PTA.id_tor")
                        .arg(tables.events, tables.entries);
    } else {
        where.sql = QStringLiteral("FROM %1 P CROSS JOIN %2 PTA CROSS JOIN atleta A CROSS JOIN "
                                   "torneo T WHERE P.nombre = ? AND PTA.id_pru = P.id_pru AND "
                                   "A.id_atl = PTA.id_atl AND T.id_tor = PTA.id_tor")
                        .arg(tables.events, tables.entries);
    }
    where.params << selection.event;
    andAlso(where, timingCondition(selection, family));
    if (family == Family::Relays)
        andAlso(where, relayCategoryAndSex(selection));
    else
        andAlso(where, {QStringLiteral("A.sexo = ?"), {selection.sex}});
    andAlso(where, scopeCondition(scope));
    andAlso(where, yearCondition(selection, family));
    andAlso(where, indoorCondition(selection));
    andAlso(where, ageCondition(selection, family));
    andAlso(where, combinedExclusion(selection, family));
    andAlso(where, windCondition(selection));
    andAlso(where, implementCondition(selection, family));
    // Relays keep this out of `Where`, as the manual marks list expects.
    if (family != Family::Relays)
        andAlso(where, {QStringLiteral("length(PTA.marca) > 0"), {}});
    return where;
}

QString markColumns(const Selection& selection, Family family)
{
    QStringList c{QStringLiteral("PTA.marca")};
    if (family == Family::Flat || family == Family::Hurdles)
        c << QStringLiteral("P.viento");
    else if (family == Family::Jumps)
        c << QStringLiteral("PTA.viento");
    else if (family == Family::Combined)
        c << QStringLiteral("'0' AS ExprViento");
    else
        c << QStringLiteral("'' AS ExprViento");
    if (family == Family::Relays)
        c << QStringLiteral("PTA.Nombre") << QStringLiteral("'00' AS ExprDia")
          << QStringLiteral("'00' AS ExprMes") << QStringLiteral("'0000' AS ExprAnio");
    else
        c << QStringLiteral("A.Nombre") << QStringLiteral("A.Dia") << QStringLiteral("A.Mes")
          << QStringLiteral("A.\"Año\"");
    c << QStringLiteral("PTA.Club") << QStringLiteral("PTA.asociacion")
      << QStringLiteral("PTA.federacionpro") << QStringLiteral("PTA.federacionnac")
      << QStringLiteral("T.lugar");
    c << (selection.annual ? QStringLiteral("substr(%1, 1, 5) AS Fech").arg(dateColumn(family))
                           : dateColumn(family));
    if (family == Family::Combined)
        c << QStringLiteral("'-' AS ExprSerie") << QStringLiteral("PTA.resumen");
    else if (isCourse(family))
        c << QStringLiteral("P.distancia") << QStringLiteral("'-' AS ExprCombinada");
    else if (family == Family::Relays)
        c << QStringLiteral("P.ser_semi_final") << QStringLiteral("'-' AS ExprCombinada");
    else
        c << QStringLiteral("P.ser_semi_final") << QStringLiteral("P.combinada");
    c << QStringLiteral("PTA.observacion") << QStringLiteral("T.Automatico");
    if (family == Family::Relays)
        c << QStringLiteral("PTA.id_atl_1") << QStringLiteral("PTA.id_atl_2")
          << QStringLiteral("PTA.id_atl_3") << QStringLiteral("PTA.id_atl_4");
    return c.join(QStringLiteral(", "));
}

// The order of a mark: its value as the event reads it, negated where higher is better, so
// that the best comes first in ascending order; Null for a mark without a value.
SqlCondition markOrder(const QString& event, const QString& format,
                       platform::MarkDirection direction)
{
    const QString value = QStringLiteral("mark_value(PTA.marca, ?, ?)");
    return {direction == platform::MarkDirection::HigherIsBetter ? u'-' + value : value,
            {format, event}};
}

std::optional<int> countOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.size() > 3 || !platform::digitsOnly(t) || t.toInt() < 1)
        return std::nullopt;
    return t.toInt();
}

bool isYear(const QString& text)
{
    return text.size() == 4 && platform::digitsOnly(text);
}

bool isRanking(Mode mode)
{
    return mode == Mode::Ranking || mode == Mode::RankingComment;
}

void marksStatement(Statement& s, const Selection& selection, const SqlCondition& order, int rows)
{
    const Family family = s.family;
    s.sql = QStringLiteral("SELECT ") + markColumns(selection, family) + u' ' + s.where.sql;
    s.params = s.where.params;
    if (family == Family::Relays)
        s.sql += QStringLiteral(" AND length(PTA.marca) > 0");
    if (selection.mode == Mode::Records) {
        s.sql += QStringLiteral(" AND ") + order.sql + QStringLiteral(" IS NOT NULL");
        s.params += order.params;
    }
    s.sql += QStringLiteral(" ORDER BY %1 NULLS LAST, DateKey(%2) NULLS LAST, PTA.rowid LIMIT ?")
                 .arg(order.sql, dateColumn(family));
    s.params += order.params;
    s.params << rows;
}

// The best mark of each athlete (each team name for relays): the group's best row, among
// equal marks the one of the earlier date, then the earlier entry (best_entry gives its
// rowid); its columns are read back by that rowid. Then the athletes in the order of their
// best rows, the same way. Each mark is read once: best_entry passes over marks without a
// value, and an athlete with none has no best row to join.
void rankingStatement(Statement& s, const SqlCondition& order, int rows)
{
    const Family family = s.family;
    const entries::TypeTables tables = entries::tablesOfType(s.eventType);
    const QString best = s.direction == platform::MarkDirection::HigherIsBetter
                             ? QStringLiteral("MarcaMax")
                             : QStringLiteral("MarcaMin");
    const bool relays = family == Family::Relays;
    const QString who = relays ? QStringLiteral("PTA.Nombre AS Nombre")
                               : QStringLiteral("A.Nombre AS Nombre, A.Dia AS Dia, A.Mes AS Mes, "
                                                "A.\"Año\" AS \"Año\", A.id_atl AS id_Atl");
    const QString shown = relays
                              ? QStringLiteral("%1, Nombre").arg(best)
                              : QStringLiteral("%1, Nombre, Dia, Mes, \"Año\", id_Atl").arg(best);
    // The rows the best rows are read back from: the entry, its athlete, and where its
    // date lies (the event's row, the tournament's start for a combined event).
    QString from = QStringLiteral(" CROSS JOIN %1 PTA").arg(tables.entries);
    QString joined;
    if (family != Family::Combined) {
        from += QStringLiteral(" CROSS JOIN %1 P").arg(tables.events);
        joined += QStringLiteral(" AND P.id_pru = PTA.id_pru");
    }
    if (!relays) {
        from += QStringLiteral(" CROSS JOIN atleta A");
        joined += QStringLiteral(" AND A.id_atl = PTA.id_atl");
    }
    if (family == Family::Combined) {
        from += QStringLiteral(" CROSS JOIN torneo T");
        joined += QStringLiteral(" AND T.id_tor = PTA.id_tor");
    }
    const QString date = dateColumn(family);
    s.sql = QStringLiteral("SELECT %1 FROM (SELECT PTA.marca AS %2, %3, %4 AS ExprOrden, "
                           "DateKey(%5) AS ExprFecha, PTA.rowid AS ExprFila FROM (SELECT "
                           "best_entry(%4, %5, PTA.rowid) AS ExprMejor ")
                .arg(shown, best, who, order.sql, date) +
            s.where.sql +
            QStringLiteral(" GROUP BY %1) B%2 WHERE PTA.rowid = B.ExprMejor%3) "
                           "ORDER BY ExprOrden, ExprFecha NULLS LAST, ExprFila LIMIT ?")
                .arg(relays ? QStringLiteral("PTA.Nombre") : QStringLiteral("PTA.id_atl"), from,
                     joined);
    s.params = order.params + order.params + s.where.params;
    s.params << rows;
}

} // namespace

Built buildStatement(const Selection& selection, const Scope& scope)
{
    Built built;
    const std::optional<Family> family = familyOf(selection.event);
    if (!family)
        return built;
    const bool records = selection.mode == Mode::Records;
    const std::optional<int> count = records ? 1 : countOf(selection.count);
    if (!count) {
        built.status = Built::Status::Refused;
        built.message = QStringLiteral("El Nº de marcas debe ser un número de 1 a 999");
        return built;
    }
    if (selection.annual && (!isYear(selection.year1) || !isYear(selection.year2))) {
        built.status = Built::Status::Refused;
        built.message = QStringLiteral("El año debe tener 4 digitos");
        return built;
    }
    Statement& s = built.statement;
    s.family = *family;
    s.eventType = eventTypeOf(*family, selection.mode, selection.resultsEvent);
    s.direction = platform::markDirection(selection.event, s.eventType);
    s.ranking = isRanking(selection.mode);
    s.searchColumn = s.ranking ? 1 : 2;
    s.where = whereOf(selection, scope, *family, s.eventType);
    // The event's entry format bounds the groups a mark may have ("1.02.3" is no 100 m) and
    // says what a road race's groups count.
    const QString format =
        results::entryFormat(selection.event, selection.timing.value_or(QString()))
            .value_or(QString());
    const SqlCondition order = markOrder(selection.event, format, s.direction);
    if (s.ranking)
        rankingStatement(s, order, *count);
    else
        marksStatement(s, selection, order, *count);
    built.status = Built::Status::Built;
    return built;
}

} // namespace marks
