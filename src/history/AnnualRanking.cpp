#include "history/AnnualRanking.h"

#include "entries/EntryTables.h"
#include "platform/text/EventTypeNames.h"
#include "platform/text/MarkValue.h"
#include "reports/TeamNames.h"
#include "results/EntryFormat.h"

namespace history {
namespace {

namespace tipo = platform::tipo;

const RankingType kRankingTypes[] = {
    {"Velocidad-  Medio Fondo Fondo", tipo::kVelocidad, true},
    {"Marathon", tipo::kMarathon, true},
    {"Marcha", tipo::kMarcha, true},
    {"Obstaculo", tipo::kObstaculo, true},
    {"Salto", tipo::kSalto, false},
    {"Lanzamiento", tipo::kLanzamiento, false},
    {"Combinada", tipo::kCombinada, false},
    {"Campo a Traves", tipo::kCampoATraves, true},
    {"Posta", tipo::kPosta, true},
    {"Prueba de Calle", tipo::kPruebaCalle, true},
};

const char* const kSouthAmerica[] = {"ARG", "BOL", "BRA", "CHI", "COL", "ECU", "GUY",
                                     "PAN", "PAR", "PER", "SUR", "URU", "VEN"};

void addPlace(platform::SqlCondition& to, const PlaceFilter& place)
{
    switch (place.kind) {
    case PlaceFilter::Kind::Everybody:
        return;
    case PlaceFilter::Kind::SouthAmerica: {
        QStringList marks;
        QVariantList codes;
        for (const char* code : kSouthAmerica) {
            marks << QStringLiteral("?");
            codes << QString::fromLatin1(code);
        }
        andAlso(to, {QStringLiteral("PTA.federacionnac IN (%1)").arg(marks.join(u',')), codes});
        return;
    }
    case PlaceFilter::Kind::Team:
        andAlso(to, {QStringLiteral("? IN (PTA.Club, PTA.asociacion, PTA.federacionpro, "
                                    "PTA.federacionnac)"),
                     {place.code}});
        return;
    }
}

} // namespace

std::span<const RankingType> rankingTypes()
{
    return kRankingTypes;
}

std::optional<int> rankingTypeIndex(const QString& spanishName)
{
    for (int i = 0; i < int(std::size(kRankingTypes)); ++i)
        if (spanishName.compare(QString::fromUtf8(kRankingTypes[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return std::nullopt;
}

platform::SqlCondition eventNamesStatement(int typeIndex)
{
    const entries::TypeTables tables = entries::tablesOfType(kRankingTypes[typeIndex].type);
    // Combined events have no event rows: their names are those of the entries.
    const QString table = tables.events.isEmpty() ? tables.entries : tables.events;
    return {QStringLiteral("SELECT DISTINCT nombre FROM %1 WHERE nombre <> '' ORDER BY nombre "
                           "DESC")
                .arg(table),
            {}};
}

std::optional<PlaceFilter> resolvePlaceFilter(const QString& placeText, FixedPlace fixed,
                                              const PlaceFilter& kept, QString* error)
{
    QString why;
    const std::optional<reports::NamedTeam> team = reports::teamOfName(placeText, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    if (team)
        return PlaceFilter{PlaceFilter::Kind::Team, team->code};
    switch (fixed) {
    case FixedPlace::SouthAmerica:
        return PlaceFilter{PlaceFilter::Kind::SouthAmerica, {}};
    case FixedPlace::World:
        return PlaceFilter{};
    case FixedPlace::None:
        break;
    }
    return kept;
}

platform::SqlCondition rankingStatement(const RankingRequest& request)
{
    const RankingType& type = kRankingTypes[request.typeIndex];
    const entries::TypeTables tables = entries::tablesOfType(type.type);
    const bool higherIsBetter = platform::markDirection(request.event, type.type) ==
                                platform::MarkDirection::HigherIsBetter;
    // SQLite takes the bare columns of a group from the row that gave its min() or max(),
    // so the mark shown is the stored text of the best mark.
    const auto bestOf = [higherIsBetter](const QString& value) {
        return (higherIsBetter ? QStringLiteral("max(%1)") : QStringLiteral("min(%1)")).arg(value);
    };
    const QString order = higherIsBetter ? QStringLiteral("DESC") : QStringLiteral("ASC");
    const QString counted = QStringLiteral("PTA.marca <> '' AND PTA.marca <> '-'");

    platform::SqlCondition s;
    if (type.type == platform::tipo::kMarathon) {
        // The athlete's years gather his marks of every distance, each read by its own
        // event (ExprPrueba) both where a year's best is picked and where it is charted: a
        // marathon's photo-finish "2.10.30.46" beats its "2.11.00".
        s.sql = QStringLiteral("SELECT Year(P.fecha) AS año, PTA.marca AS MejorMarcaAnual, %1 AS "
                               "ExprValor, P.nombre AS ExprPrueba FROM %2 P CROSS JOIN %3 PTA "
                               "CROSS JOIN torneo T WHERE PTA.id_atl = ? AND PTA.id_pru = "
                               "P.id_pru AND T.id_tor = PTA.id_tor AND %4 AND Year(P.fecha) IS "
                               "NOT NULL GROUP BY Year(P.fecha) HAVING ExprValor IS NOT NULL "
                               "ORDER BY año LIMIT 50")
                    .arg(bestOf(QStringLiteral("event_mark_value(PTA.marca, P.nombre)")),
                         tables.events, tables.entries, counted);
        s.params << request.athleteKey;
        return s;
    }
    // Marks are read as the event reads its groups, as in the marks browser's rankings: a
    // road race's whole-second and photo-finish times on one scale, a mark with more groups
    // than its event's format without a value.
    const QString best = bestOf(QStringLiteral("mark_value(PTA.marca, ?, ?)"));
    s.params << results::entryFormat(request.event, {}).value_or(QString()) << request.event;

    if (type.type == platform::tipo::kCombinada) {
        s.sql = QStringLiteral("SELECT '' AS Expr1000, A.nombre AS Nombre, PTA.federacionnac AS "
                               "federacionnac, PTA.marca AS MejorMarcaAnual, %1 AS ExprValor "
                               "FROM %2 PTA CROSS JOIN atleta A CROSS JOIN torneo T WHERE "
                               "PTA.nombre = ? AND A.id_atl = PTA.id_atl AND T.id_tor = "
                               "PTA.id_tor AND %3")
                    .arg(best, tables.entries, counted);
        s.params << request.event;
    } else if (type.type == platform::tipo::kPosta) {
        s.sql = QStringLiteral("SELECT Year(P.fecha) AS año, PTA.Nombre AS Nombre, "
                               "PTA.federacionnac AS federacionnac, PTA.marca AS "
                               "MejorMarcaAnual, %1 AS ExprValor FROM %2 P CROSS JOIN %3 PTA "
                               "CROSS JOIN torneo T WHERE P.nombre = ? AND PTA.id_pru = P.id_pru "
                               "AND T.id_tor = PTA.id_tor AND %4")
                    .arg(best, tables.events, tables.entries, counted);
        s.params << request.event;
    } else {
        // The tournament of each mark must exist, and the event's own sex, read where its
        // key holds it, must be the chosen one. The sex piece comes after the tournament
        // key and the category the event row stores, since either may itself hold "-M-" or
        // "-F-" (a road category such as "M-35-39"). A row without its category, or whose
        // key does not begin with them as they are spelt, is left to the athlete's sex
        // alone. Both tests are made once per event, on the tournament of its first mark
        // (TP: no row when that tournament is missing or the event is of the other sex);
        // a mark of that very tournament key passes on one comparison of its key, any
        // other mark is tested on its own, as every mark once was.
        const QString sex = request.sex.toUpper(), other = request.sex.toLower();
        const auto sexPiece = [](const QString& tournament) {
            return QStringLiteral("(substr(P.id_pru, length(%1) + length(P.categoria) + 2, 3) "
                                  "IN ('-' || ? || '-', '-' || ? || '-') OR "
                                  "ifnull(P.categoria, '') = '' OR substr(P.id_pru, 1, "
                                  "length(%1) + 1) <> (%1 || '-') OR substr(P.id_pru, "
                                  "length(%1) + 2, length(P.categoria)) <> (P.categoria || ''))")
                .arg(tournament);
        };
        s.sql = QStringLiteral("SELECT Year(P.fecha) AS año, A.nombre AS Nombre, "
                               "PTA.federacionnac AS federacionnac, PTA.marca AS "
                               "MejorMarcaAnual, %1 AS ExprValor FROM %2 P LEFT JOIN torneo TP "
                               "ON TP.id_tor = (SELECT F.id_tor FROM %3 F WHERE F.id_pru = "
                               "P.id_pru LIMIT 1) AND %4 CROSS JOIN %3 PTA CROSS JOIN atleta A "
                               "WHERE P.nombre = ? AND PTA.id_pru = P.id_pru AND A.id_atl = "
                               "PTA.id_atl AND (PTA.id_tor = TP.id_tor COLLATE BINARY OR (%5 AND "
                               "EXISTS (SELECT 1 FROM torneo T WHERE T.id_tor = PTA.id_tor))) "
                               "AND %6")
                    .arg(best, tables.events, tables.entries, sexPiece(QStringLiteral("TP.id_tor")),
                         sexPiece(QStringLiteral("PTA.id_tor")), counted);
        s.params << sex << other << request.event << sex << other;
    }
    if (type.timed)
        andAlso(s, {QStringLiteral("P.crono = ? COLLATE NOCASE"), {request.timing}});
    if (type.type != platform::tipo::kCombinada)
        andAlso(s, {QStringLiteral("Year(P.fecha) >= ?"), {request.firstYear}});
    addPlace(s, request.place);
    if (type.type == platform::tipo::kPosta) {
        // A team counts when one of its first four runners is of the chosen sex.
        andAlso(s, {QStringLiteral("EXISTS (SELECT 1 FROM atleta A WHERE A.sexo = ? AND A.id_atl "
                                   "IN (PTA.id_atl_1, PTA.id_atl_2, PTA.id_atl_3, PTA.id_atl_4))"),
                    {request.sex}});
        s.sql += QStringLiteral(" GROUP BY Year(P.fecha), PTA.Nombre, PTA.federacionnac");
    } else {
        andAlso(s, {QStringLiteral("A.sexo = ?"), {request.sex}});
        // The event's own sex as well (the exact test is above): a key that holds its
        // category but not that category followed by the sex cannot be of the sex. This
        // reads the event row alone, before any of its marks, and spares the other sex's
        // events whole. The usual answer comes first, the rest only for an event of the
        // other sex or without its category. Combined events rank from their entries
        // alone: they have no event row.
        if (type.type != platform::tipo::kCombinada) {
            const QString sex = request.sex.toUpper(), other = request.sex.toLower();
            andAlso(s,
                    {QStringLiteral("(instr(P.id_pru, '-' || P.categoria || '-' || ? || '-') > 0 "
                                    "OR ifnull(P.categoria, '') = '' OR instr(P.id_pru, '-' || "
                                    "P.categoria || '-' || ? || '-') > 0 OR instr(P.id_pru, '-' "
                                    "|| P.categoria || '-') = 0)"),
                     {sex, other}});
        }
        s.sql += type.type == platform::tipo::kCombinada
                     ? QStringLiteral(" GROUP BY A.nombre, PTA.federacionnac")
                     : QStringLiteral(" GROUP BY Year(P.fecha), A.nombre, PTA.federacionnac");
    }
    s.sql += QStringLiteral(" HAVING ExprValor IS NOT NULL ORDER BY ExprValor %1, Nombre LIMIT ?")
                 .arg(order);
    s.params << request.rows;
    return s;
}

} // namespace history
