// What the results window makes of an event name: its type and search column, whether
// it is timed, its rounds, its condition fields and its field-event tools.
#include "results/EventTypeRule.h"
#include "results/RoundLists.h"
#include "results/SetupRules.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace results;

namespace {

// One row per event name, with the answers expected for it. Whether the name is a whole combined
// event and how high the grid is are not columns here, because the test derives both from `rounds`
// and `partials`. Rows fill the members by position, so a new member needs a value at the same
// place in the table's rows.
struct NameCase {
    const char* name;
    const char* type; // "" for none
    int searchColumn; // -1 for none
    bool timed;
    RoundKind rounds;
    bool wind;
    bool partials;
    FieldEventGroup field;
};

using R = RoundKind;
using F = FieldEventGroup;

// Many rows stand beside a near twin that gets a different answer, so keep such pairs together.
// "Alto" is a jump with field rounds, while "alto" has no type and falls to the final alone.
// "Posta 4x60" takes wind and "Posta 4x50" does not. The answers are also independent of each
// other: "campo a traves" has no type and no search column, yet counts as timed.
const NameCase kNames[] = {
    {"100", "VELOCIDAD", 9, true, R::Track, true, false, F::Other},
    {"1500", "VELOCIDAD", 9, true, R::Track, false, true, F::Other},
    {"500", "VELOCIDAD", 9, false, R::Track, false, false, F::Other},
    {"1 Hora", "VELOCIDAD", 9, true, R::Track, false, false, F::Other},
    {"Km Vertical", "VELOCIDAD", 9, true, R::Track, false, false, F::Other},
    {"Ruta 21K", "VELOCIDAD", 9, true, R::Field, false, false, F::Other},
    {"Ruta 10k", "", -1, false, R::FinalOnly, false, false, F::Other},
    {"Decathlon-100", "VELOCIDAD", 9, false, R::FinalOnly, true, false, F::Other},
    {"Heptathlon-200", "VELOCIDAD", 9, false, R::FinalOnly, true, false, F::Other},
    {"Triathlon-80", "VELOCIDAD", 9, true, R::FinalOnly, true, false, F::Other},
    {"Heptathlon-800", "VELOCIDAD", 9, false, R::FinalOnly, false, false, F::Other},
    {"110 C/V", "OBSTACULO", 9, true, R::Track, true, false, F::Other},
    {"400 C/V", "OBSTACULO", 9, true, R::Track, false, false, F::Other},
    {"3000 C/Obst", "OBSTACULO", 9, true, R::Track, false, false, F::Other},
    {"2Exathlon-100 C/V", "OBSTACULO", 9, true, R::FinalOnly, true, false, F::Other},
    {"Alto", "SALTO", 8, false, R::Field, false, false, F::Vertical},
    {"Decathlon-Alto", "SALTO", 8, false, R::FinalOnly, false, false, F::Vertical},
    {"alto", "", -1, false, R::FinalOnly, false, false, F::Other},
    {"Largo", "SALTO VIENTO", 9, false, R::Field, false, false, F::HorizontalOrThrow},
    {"Bala", "LANZAMIENTO", 8, false, R::Field, false, false, F::HorizontalOrThrow},
    {"Martelete", "LANZAMIENTO", 8, false, R::Field, false, false, F::Other},
    {"Pelota de Beisbol", "LANZAMIENTO", 8, false, R::Track, false, false, F::HorizontalOrThrow},
    {"Triathlon-Pelota de Beisbol", "LANZAMIENTO", 8, false, R::FinalOnly, false, false, F::Other},
    {"Pentathlon Lan.-Martillo", "LANZAMIENTO", 8, false, R::FinalOnly, false, false,
     F::HorizontalOrThrow},
    {"Marcha 20 Km", "Marcha", 7, true, R::FinalOnly, false, false, F::Other},
    {"4-Triathlon-Marcha 2.6 Km", "Marcha", 7, true, R::FinalOnly, false, false, F::Other},
    {"Posta 4x50", "Posta", 10, true, R::Track, false, false, F::Other},
    {"Posta 4x60", "Posta", 10, true, R::Track, true, false, F::Other},
    {"Posta 5x80", "Posta", 10, true, R::Track, false, false, F::Other},
    {"Decathlon", "Combinada", 7, false, R::None, false, false, F::Other},
    {"Pentathlon Lan.", "Combinada", 7, false, R::None, false, false, F::Other},
    {"Pruebas Calle 15 Km", "Prueba Calle", 7, true, R::FinalOnly, false, false, F::Other},
    {"Media Marathon", "Marathon", 7, true, R::FinalOnly, false, false, F::Other},
    {"Carrera Montaña 12 km", "Marathon", 7, true, R::FinalOnly, false, false, F::Other},
    {"Campo a Traves 4 Km", "Campo a Traves", 7, true, R::FinalOnly, false, false, F::Other},
    {"campo a traves", "", -1, true, R::FinalOnly, false, false, F::Other},
    {"", "", -1, false, R::FinalOnly, false, false, F::Other},
};

} // namespace

// Runs each row of the table through the rule functions separately, so a name may change one
// answer without moving the others.
TEST(ResultsEventRules, NameGivesTypeTimingRoundsConditionsAndTools)
{
    for (const NameCase& c : kNames) {
        const QString name = QString::fromUtf8(c.name);
        // The rows share the same expectations below, so the name has to be added to a failure to
        // tell which row it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resultsEventType(name).value_or(QString()), QString::fromUtf8(c.type));
        // A name without a type passes an empty string on, so the rows marked -1 also check that
        // an empty type has no search column.
        EXPECT_EQ(searchColumnOfType(resultsEventType(name).value_or(QString())), c.searchColumn);
        EXPECT_EQ(isResultsTimed(name), c.timed);
        EXPECT_EQ(roundList(name).kind, c.rounds);
        const ConditionFields fields = conditionFields(name);
        EXPECT_EQ(fields.wind, c.wind);
        EXPECT_EQ(fields.partials, c.partials);
        // A whole combined event is recognised by having no rounds: "Decathlon" expects true here,
        // and its part "Decathlon-100", with its single final, expects false.
        EXPECT_EQ(fields.wholeCombined, c.rounds == R::None);
        // Three heights are possible: "Decathlon" gives 0, "1500" gives 6030 because it shows
        // partials, and "100" gives 7465. The test for no rounds comes first, so partials do not
        // matter for a whole combined event.
        EXPECT_EQ(fields.gridHeightTwips, c.rounds == R::None ? 0 : (c.partials ? 6030 : 7465));
        EXPECT_EQ(fieldEventGroup(name), c.field);
    }
}

TEST(ResultsEventRules, RoundListsHoldTheirLabelsInWalkingOrder)
{
    // Twenty series, six semifinals and two finals, 28 labels in all. List equality compares
    // position by position, so a label out of order fails as surely as a missing one.
    const QStringList track{"Serie_1",  "Serie_2",  "Serie_3",  "Serie_4",  "Serie_5",  "Serie_6",
                            "Serie_7",  "Serie_8",  "Serie_9",  "Serie_10", "Serie_11", "Serie_12",
                            "Serie_13", "Serie_14", "Serie_15", "Serie_16", "Serie_17", "Serie_18",
                            "Serie_19", "Serie_20", "Semi_1",   "Semi_2",   "Semi_3",   "Semi_4",
                            "Semi_5",   "Semi_6",   "Final_A",  "Final_B"};
    EXPECT_EQ(roundList("Posta 4x100"), (RoundList{RoundKind::Track, track}));
    // The prefix decides here: "Alto" alone has field rounds in the table above, but as part of a
    // combined event it has one final.
    EXPECT_EQ(roundList("Heptathlon-Alto"), (RoundList{RoundKind::FinalOnly, {"Final_A"}}));
    // The field list goes from the sixth series straight to one final, with no semifinals between.
    EXPECT_EQ(roundList("Garrocha"), (RoundList{RoundKind::Field,
                                                {"Serie_1", "Serie_2", "Serie_3", "Serie_4",
                                                 "Serie_5", "Serie_6", "Final_A"}}));
    EXPECT_EQ(roundList("Trail Classic"), (RoundList{RoundKind::FinalOnly, {"Final_A"}}));
    EXPECT_EQ(roundList("Decathlon"), (RoundList{RoundKind::None, {}}));
    // A name no heat test covers takes its type's list, whatever came before it.
    EXPECT_EQ(roundList("20000").items, track);
    EXPECT_EQ(roundList("Martillo Adaptado").kind, RoundKind::Field);
    // Road and cross-country names count in any capitals; walks do not.
    EXPECT_EQ(roundList("PRUEBAS CALLE 25 KM").kind, RoundKind::FinalOnly);
    // The kind cannot tell a recognised walk from an unknown name, since "Marcha 20 Km" and "alto"
    // both give a single final in the table above.
    EXPECT_EQ(roundList("marcha 10 km").kind, RoundKind::FinalOnly); // no type either
}

TEST(ResultsEventRules, TournamentDaysAreZeroPaddedAndBadDatesGiveNone)
{
    EXPECT_EQ(tournamentDays("10/03/2026", "12/03/2026"),
              (QStringList{"10/03/2026", "11/03/2026", "12/03/2026"}));
    // 2024 is a leap year, so the walk must pass through 29 February before it reaches March.
    EXPECT_EQ(tournamentDays("28/02/2024", "01/03/2024"),
              (QStringList{"28/02/2024", "29/02/2024", "01/03/2024"}));
    // Days and months of one digit are accepted as input, but the output is padded.
    EXPECT_EQ(tournamentDays("1/3/2026", "2/3/2026"), (QStringList{"01/03/2026", "02/03/2026"}));
    // Both ends are included, so equal dates give one day; an end before the start gives an empty
    // list.
    EXPECT_EQ(tournamentDays("05/05/2026", "05/05/2026"), (QStringList{"05/05/2026"}));
    EXPECT_EQ(tournamentDays("05/05/2026", "04/05/2026"), QStringList());
    // An empty text, a day that does not exist, another field order, a two-digit year and plain
    // letters. Each is tried as the start and as the end, with a good date on the other side.
    for (const char* bad : {"", "31/02/2026", "2026-03-10", "10/03/26", "xx"}) {
        EXPECT_EQ(tournamentDays(bad, "12/03/2026"), QStringList()) << bad;
        EXPECT_EQ(tournamentDays("10/03/2026", bad), QStringList()) << bad;
    }
    EXPECT_EQ(startYear("10/03/2026"), 2026);
    // The same date with dashes gives no year, so the separator is part of the accepted format.
    EXPECT_EQ(startYear("10-03-2026"), std::nullopt);
}
