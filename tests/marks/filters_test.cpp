// The conditions a selection puts on its marks: wind, age band, combined events, timing,
// years, indoor, heights and weights.
#include "marks/Filters.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

using namespace marks;
using platform::SqlCondition;

namespace {

// A condition as text with its values, for whole comparisons.
QString shown(const SqlCondition& c)
{
    QStringList values;
    for (const QVariant& v : c.params)
        values << v.toString();
    return values.isEmpty() ? c.sql : c.sql + QStringLiteral(" | ") + values.join(u',');
}

Selection selection(Mode mode, const QString& event)
{
    Selection s;
    s.mode = mode;
    s.event = event;
    return s;
}

// Whether the wind condition of `event` admits the reading `wind`, evaluated by the
// database on a row of the event (P) and of the entry (PTA) that both carry it.
bool windAdmits(const SqlCondition& condition, const QVariant& wind)
{
    const auto count = platform::scalar(
        QStringLiteral("WITH P(viento) AS (VALUES (?)), PTA(viento) AS (VALUES (?)) "
                       "SELECT count(*) FROM P, PTA WHERE ") +
            condition.sql,
        {wind, wind});
    EXPECT_TRUE(count.has_value()) << condition.sql.toStdString();
    return count && count->toInt() == 1;
}

} // namespace

TEST(MarksFilters, LegalWindReadings)
{
    testing_support::TempDatabase db;
    const SqlCondition race = windCondition(selection(Mode::Records, "100"));
    ASSERT_TRUE(race.sql.contains("P.viento")) << race.sql.toStdString();
    const struct {
        QVariant wind;
        bool legal;
    } cases[] = {
        {"+2.0", true},  {"0.0", true}, {"-3.4", true},      {"+0.5", true},
        {"+1.9", true},  {"0", true},   {"-9.9", true},      {"+2.1", false},
        {"2.0", false},  {"", false},   {QVariant(), false}, {"+2.00", false},
        {"+3.0", false}, {"-", false},  {"-A.1", false},     {" +1.0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windAdmits(race, c.wind), c.legal) << c.wind.toString().toStdString();
}

TEST(MarksFilters, WhichWindAndWhen)
{
    // The jumps read the wind of each jump, the sprints that of the race; other events and
    // the lists without the wind rule read none.
    const struct {
        Mode mode;
        const char* event;
        const char* column; // "" for no condition
    } cases[] = {
        {Mode::Records, "100", "P.viento"},
        {Mode::Ranking, "110 C/V", "P.viento"},
        {Mode::Ranking, "64 C/V", "P.viento"},
        {Mode::Records, "Largo", "PTA.viento"},
        {Mode::Ranking, "Triple", "PTA.viento"},
        {Mode::Records, "300", ""},
        {Mode::Records, "Alto", ""},
        {Mode::Ranking, "400 C/V", ""},
        {Mode::Ranking, "Posta 4x100", ""},
        {Mode::Marks, "100", ""},
        {Mode::MarksFromResults, "Largo", ""},
        {Mode::RankingComment, "100", ""},
    };
    for (const auto& c : cases) {
        const SqlCondition wind = windCondition(selection(c.mode, c.event));
        EXPECT_TRUE(wind.params.isEmpty());
        if (*c.column)
            EXPECT_TRUE(wind.sql.startsWith(
                QStringLiteral("(substr(%1, 1, 1) = '0'").arg(QLatin1String(c.column))))
                << c.event << ": " << wind.sql.toStdString();
        else
            EXPECT_EQ(wind.sql, "") << c.event;
    }
}

TEST(MarksFilters, AgeBands)
{
    const QString age = QStringLiteral("CAST(substr(P.fecha, -4) AS INTEGER) - A.\"Año\"");
    const struct {
        const char* category;
        bool subCategories;
        Family family;
        QString condition;
    } cases[] = {
        {"Mayores", false, Family::Flat, age + " BETWEEN ? AND ? | 16,10000"},
        {"Mayores", true, Family::Flat, age + " <= ? | 10000"},
        {"U23", false, Family::Jumps, age + " BETWEEN ? AND ? | 16,22"},
        {"U20", false, Family::Flat, age + " BETWEEN ? AND ? | 16,19"},
        {"U20", true, Family::Flat, age + " <= ? | 19"},
        {"U18", false, Family::Throws, age + " BETWEEN ? AND ? | 15,17"},
        {"U16", false, Family::Flat, age + " BETWEEN ? AND ? | 13,15"},
        {"U14", true, Family::Flat, age + " <= ? | 13"},
        {"U12", false, Family::Flat, age + " BETWEEN ? AND ? | 10,11"},
        // A combined event counts from the tournament's start.
        {"U20", false, Family::Combined,
         "CAST(substr(T.inicio, -4) AS INTEGER) - A.\"Año\" BETWEEN ? AND ? | 16,19"},
        // Relays match the category in the key; a category outside the table has no band.
        {"U20", false, Family::Relays, ""},
        {"35-39", false, Family::Flat, ""},
        {"Otras", true, Family::Flat, ""},
        {"u20", false, Family::Flat, ""},
    };
    for (const auto& c : cases) {
        Selection s = selection(Mode::Marks, "100");
        s.category = c.category;
        s.subCategories = c.subCategories;
        EXPECT_EQ(shown(ageCondition(s, c.family)), c.condition) << c.category;
    }
    EXPECT_EQ(ageBand("U18"), (AgeBand{15, 17}));
    EXPECT_EQ(ageBand("U12 A"), std::nullopt);
}

TEST(MarksFilters, CombinedEventsLeaveOutYoungerEditions)
{
    const struct {
        const char* event;
        const char* category;
        Family family;
        const char* condition;
    } cases[] = {
        {"Decathlon", "Mayores", Family::Combined, "PTA.categoria <> ? | U20"},
        {"Decathlon", "U23", Family::Combined, "PTA.categoria <> ? | U20"},
        {"Decathlon", "U20", Family::Combined, ""},
        {"Heptathlon", "Mayores", Family::Combined, "PTA.categoria <> ? | U18"},
        {"Heptathlon", "U20", Family::Combined, "PTA.categoria <> ? | U18"},
        {"Heptathlon", "U18", Family::Combined, ""},
        {"Pentathlon", "Mayores", Family::Combined, ""},
        {"Decathlon", "Mayores", Family::Flat, ""},
    };
    for (const auto& c : cases) {
        Selection s = selection(Mode::Marks, c.event);
        s.category = c.category;
        EXPECT_EQ(shown(combinedExclusion(s, c.family)), c.condition)
            << c.event << " " << c.category;
    }
}

TEST(MarksFilters, TimingYearsIndoorAndImplements)
{
    Selection s = selection(Mode::Marks, "800");
    EXPECT_EQ(shown(timingCondition(s, Family::Flat)), "P.crono = ? | Electronico");
    s.omitTiming = true;
    EXPECT_EQ(shown(timingCondition(s, Family::Flat)), "");
    for (const char* event : {"1 Hora", "1 Milla", "3000 C/Obst", "Posta 4x400", "Marcha 20 Km",
                              "Media Marathon", "Pruebas Calle 15 Km", "Campo a Traves 4 Km"}) {
        s.event = event;
        EXPECT_EQ(shown(timingCondition(s, *familyOf(s.event))), "") << event;
    }
    // Events outside that list keep their timing even with the box ticked.
    for (const char* event : {"400", "100", "110 C/V", "Ruta 10K"}) {
        s.event = event;
        EXPECT_EQ(shown(timingCondition(s, *familyOf(s.event))), "P.crono = ? | Electronico")
            << event;
    }
    // A hidden timing list and the untimed families set none.
    s.event = "400";
    s.timing.reset();
    EXPECT_EQ(shown(timingCondition(s, Family::Flat)), "");
    s.timing = "Manual";
    EXPECT_EQ(shown(timingCondition(s, Family::Jumps)), "");
    EXPECT_EQ(shown(timingCondition(s, Family::Combined)), "");

    s.year1 = "2024";
    s.year2 = "2025";
    EXPECT_EQ(shown(yearCondition(s, Family::Flat)), "substr(P.fecha, -4) IN (?, ?) | 2024,2025");
    EXPECT_EQ(shown(yearCondition(s, Family::Combined)),
              "substr(T.inicio, -4) IN (?, ?) | 2024,2025");
    s.annual = false;
    EXPECT_EQ(shown(yearCondition(s, Family::Flat)), "");

    EXPECT_EQ(shown(indoorCondition(s)), "(T.pista_cubierta IS NULL OR T.pista_cubierta <> 'X')");
    s.indoor = true;
    EXPECT_EQ(shown(indoorCondition(s)), "T.pista_cubierta = 'X'");

    // The height or weight: the one chosen, else the list's proposal, only where offered.
    Selection h = selection(Mode::Marks, "110 C/V");
    h.category = "U20";
    EXPECT_EQ(shown(implementCondition(h, Family::Hurdles)), "P.altura = ? | 1.06 Mts");
    h.implement = "0.99 Mts";
    EXPECT_EQ(shown(implementCondition(h, Family::Hurdles)), "P.altura = ? | 0.99 Mts");
    Selection w = selection(Mode::Marks, "Bala");
    w.category = "U18";
    EXPECT_EQ(shown(implementCondition(w, Family::Throws)), "P.peso = ? | 5.000 Kgs");
    w.event = "Martillo Adaptado";
    EXPECT_EQ(shown(implementCondition(w, Family::Throws)), "");
    // A shown list without items narrows to the empty height, as the list shows.
    Selection empty = selection(Mode::Marks, "400 C/V");
    empty.category = "U16";
    EXPECT_EQ(shown(implementCondition(empty, Family::Hurdles)), "P.altura = ? | ");
}
