/*
 * Turns a marks selection into pieces of a WHERE clause, each a text with question marks and the
 * values bound to them in the same order. No piece depends on the result of another, and one that
 * does not apply comes back empty, so a query can join those that have text. Column names and the
 * fixed wind and indoor tests are written into the text, while the values chosen are bound.
 */
#include "marks/Filters.h"

#include "marks/HeightsWeights.h"
#include "platform/text/NamePattern.h"

namespace marks {
namespace {

using platform::SqlCondition;

struct BandRow {
    const char* category;
    AgeBand band;
};

// The bands overlap: at 16 an athlete fits U18, U20, U23 and Mayores at once. The 10000 leaves
// Mayores without a top age anyone can reach.
const BandRow kBands[] = {
    {"Mayores", {16, 10000}}, {"U23", {16, 22}}, {"U20", {16, 19}}, {"U18", {15, 17}},
    {"U16", {13, 15}},        {"U14", {11, 13}}, {"U12", {10, 11}},
};

// Sprints whose wind is read on the event row.
constexpr std::initializer_list<const char*> kRaceWindEvents = {
    "80",     "150",    "80 C/V",  "60",      "64 C/V", "50",
    "50 C/V", "60 C/V", "110 C/V", "100 C/V", "200",    "100"};

// Events whose timing "Omitir Cronometro" leaves out.
constexpr std::initializer_list<const char*> kTimingOptional = {
    "800",   "1000",   "1200",    "1500",    "2000",    "3000",     "5000",      "10000",
    "20000", "*Hora*", "*Milla*", "*C/Obst", "*Posta*", "*Marcha*", "*Marathon*"};
constexpr std::initializer_list<const char*> kTimingOptionalUpperCased = {"*PRUEBA*", "*CAMPO*"};

// A legal reading of `column`, compared on its first characters (no pattern function runs
// per row).
QString legalWind(const QString& column)
{
    // So "+1.9", "+2.0", "0.4" and "-3.2" pass, while "+2.1", an unsigned "1.5" and "-10.4", whose
    // third character is no dot, do not. The single arg() fills every %1.
    return QStringLiteral("(substr(%1, 1, 1) = '0' OR substr(%1, 1, 3) IN ('+0.', '+1.') OR "
                          "%1 = '+2.0' OR (substr(%1, 1, 1) = '-' AND substr(%1, 2, 1) BETWEEN "
                          "'0' AND '9' AND substr(%1, 3, 1) = '.'))")
        .arg(column);
}

bool isRecordsOrRanking(Mode mode)
{
    return mode == Mode::Records || mode == Mode::Ranking;
}

} // namespace

std::optional<AgeBand> ageBand(const QString& category)
{
    for (const BandRow& row : kBands)
        if (category == QLatin1String(row.category))
            return row.band;
    return std::nullopt;
}

SqlCondition ageCondition(const Selection& selection, Family family)
{
    const std::optional<AgeBand> band = ageBand(selection.category);
    if (family == Family::Relays || !band)
        return {};
    // A mark of 15/03/2023 by an athlete born in 2004 gives 2023 - 2004 = 19, inside the 16 to 19
    // of U20; a birth in 2003 gives 20 and is out. Day and month play no part.
    const QString age =
        QStringLiteral("CAST(substr(%1, -4) AS INTEGER) - A.\"Año\"").arg(dateColumn(family));
    if (selection.subCategories)
        return {age + QStringLiteral(" <= ?"), {band->max}};
    return {age + QStringLiteral(" BETWEEN ? AND ?"), {band->min, band->max}};
}

SqlCondition combinedExclusion(const Selection& selection, Family family)
{
    if (family != Family::Combined)
        return {};
    const QString& c = selection.category;
    const bool senior = c == QLatin1String("Mayores") || c == QLatin1String("U23");
    if (selection.event == QLatin1String("Decathlon") && senior)
        return {QStringLiteral("PTA.categoria <> ?"), {QStringLiteral("U20")}};
    if (selection.event == QLatin1String("Heptathlon") && (senior || c == QLatin1String("U20")))
        return {QStringLiteral("PTA.categoria <> ?"), {QStringLiteral("U18")}};
    return {};
}

SqlCondition windCondition(const Selection& selection)
{
    if (!isRecordsOrRanking(selection.mode))
        return {};
    if (selection.event == QLatin1String("Largo") || selection.event == QLatin1String("Triple"))
        return {legalWind(QStringLiteral("PTA.viento")), {}};
    if (platform::matchesAnyName(selection.event, kRaceWindEvents))
        return {legalWind(QStringLiteral("P.viento")), {}};
    return {};
}

SqlCondition timingCondition(const Selection& selection, Family family)
{
    if (!isTimedFamily(family) || !selection.timing)
        return {};
    // Matching counts letter case, so the last two patterns are tried on the name in capitals:
    // "Pruebas Calle 10K" becomes "PRUEBAS CALLE 10K" and fits "*PRUEBA*".
    if (selection.omitTiming &&
        (platform::matchesAnyName(selection.event, kTimingOptional) ||
         platform::matchesAnyName(selection.event.toUpper(), kTimingOptionalUpperCased)))
        return {};
    return {QStringLiteral("P.crono = ?"), {*selection.timing}};
}

SqlCondition yearCondition(const Selection& selection, Family family)
{
    if (!selection.annual)
        return {};
    return {QStringLiteral("substr(%1, -4) IN (?, ?)").arg(dateColumn(family)),
            {selection.year1, selection.year2}};
}

SqlCondition indoorCondition(const Selection& selection)
{
    if (selection.indoor)
        return {QStringLiteral("T.pista_cubierta = 'X'"), {}};
    // In SQL, NULL <> 'X' is not true, so without the IS NULL test a tournament with no flag would
    // be missing from both lists.
    return {QStringLiteral("(T.pista_cubierta IS NULL OR T.pista_cubierta <> 'X')"), {}};
}

SqlCondition implementCondition(const Selection& selection, Family family)
{
    if (family != Family::Hurdles && family != Family::Throws)
        return {};
    const results::ImplementList offered =
        heightsAndWeights(selection.event, selection.sex, selection.category);
    // Where no list is offered there is no condition, even if selection.implement still holds a
    // value.
    if (offered.label == results::ImplementList::Label::None)
        return {};
    const QString column =
        family == Family::Hurdles ? QStringLiteral("P.altura = ?") : QStringLiteral("P.peso = ?");
    return {column, {selection.implement.value_or(offered.text)}};
}

} // namespace marks
