// The event key of every context, timing and round, and the tournament's programme lines.
#include "entries/EventKey.h"

#include <gtest/gtest.h>

using namespace entries;

namespace {

struct KeyCase {
    int context;
    EventSelection selection;
    QString round;
    std::optional<QString> key;
};

} // namespace

TEST(EventKey, BuildsTheKeyOfEveryContextTimingAndRound)
{
    const KeyCase cases[] = {
        {kContextEntries,
         {"T", "U20", "M", "100", "Electronico", true},
         "Final_A",
         "T-U20-M-100-Electronico-Final_A"},
        {kContextEntries,
         {"T", "Mayores", "F", "Largo", "", false},
         "Final_A",
         "T-Mayores-F-Largo-Final_A"},
        {kContextEntries,
         {"T", "U18", "M", "Octathlon", "", false},
         "Final_A",
         "T-U18-M-Octathlon"},
        {kContextEntries,
         {"T", "Mayores", "M", "Posta 4x100", "Manual", true},
         "Final_A",
         "T-Mayores-M-Posta 4x100-Manual-Final_A"},
        {kContextResults,
         {"T", "U20", "F", "400", "Manual", true},
         "Serie_3",
         "T-U20-F-400-Manual-Serie_3"},
        {kContextResults,
         {"T", "Mayores", "M", "Bala", "", false},
         "Final_A",
         "T-Mayores-M-Bala-Final_A"},
        // A combined event and its sub-events carry neither timing nor round.
        {kContextEntries,
         {"T", "U18", "F", "Pentathlon", "Electronico", true},
         "Final_A",
         "T-U18-F-Pentathlon"},
        {kContextEntries,
         {"T", "Mayores", "M", "Decathlon-100", "Manual", true},
         "Final_A",
         "T-Mayores-M-Decathlon-100"},
        // The entries context always ends in Final_A, whatever round is pending.
        {kContextEntries,
         {"T", "U20", "M", "200", "Manual", true},
         "Serie_2",
         "T-U20-M-200-Manual-Final_A"},
        // Results context: the round as given, the timing only when that list is shown,
        // and no special case for combined events.
        {kContextResults,
         {"T", "U20", "M", "110 C/V", "Electronico", false},
         "Semi_2",
         "T-U20-M-110 C/V-Semi_2"},
        {kContextResults,
         {"T", "U20", "M", "Decathlon-100", "Manual", true},
         "Serie_1",
         "T-U20-M-Decathlon-100-Manual-Serie_1"},
        // Pieces are taken as they stand, hyphens and blanks included.
        {kContextEntries,
         {"ARG-X", "30-34", "F", "3000 C/Obst", "Manual", true},
         "Final_A",
         "ARG-X-30-34-F-3000 C/Obst-Manual-Final_A"},
        {kContextEntries,
         {"T", " U20", "M", "Alto ", "", false},
         "Final_A",
         "T- U20-M-Alto -Final_A"},
        // Any other context builds nothing: the key in use stays.
        {0, {"T", "U20", "M", "100", "Electronico", true}, "Final_A", std::nullopt},
        {3, {"T", "U20", "M", "100", "Electronico", true}, "Final_A", std::nullopt},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(Rut_Gen_Clav_Pru(c.context, c.selection, c.round), c.key)
            << c.selection.event.toStdString() << " in context " << c.context;
}

TEST(EventKey, KeyWithoutRoundBeginsTheKeyOfEveryRound)
{
    const EventSelection sprint{"T", "U18", "M", "100", "Electronico", true};
    const EventSelection jump{"T", "U18", "M", "Largo", "Electronico", false};
    EXPECT_EQ(eventKeyWithoutRound(sprint), "T-U18-M-100-Electronico");
    EXPECT_EQ(eventKeyWithoutRound(jump), "T-U18-M-Largo");
    EXPECT_TRUE(Rut_Gen_Clav_Pru(kContextEntries, sprint, kFinalA)
                    ->startsWith(eventKeyWithoutRound(sprint)));
}

TEST(ProgrammeLine, IsTheUpperCasedSelectionWithoutTournamentOrRound)
{
    const struct {
        EventSelection selection;
        QString line;
    } cases[] = {
        {{"T", "U20", "M", "100", "Electronico", true}, "U20-M-100-ELECTRONICO-\r\n"},
        {{"T", "Mayores", "F", "Largo", "", false}, "MAYORES-F-LARGO-\r\n"},
        // A timing that is held but not shown stays out.
        {{"T", "Mayores", "F", "Largo", "Manual", false}, "MAYORES-F-LARGO-\r\n"},
        // Combined events get no special treatment.
        {{"T", "U18", "M", "Octathlon", "Manual", true}, "U18-M-OCTATHLON-MANUAL-\r\n"},
        {{"T", "F-General", "F", "Carrera Montaña 12 km", "Electronico", true},
         "F-GENERAL-F-CARRERA MONTAÑA 12 KM-ELECTRONICO-\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lin_Pru_Tor(c.selection), c.line);
}

TEST(ProgrammeLine, IsAppendedOnlyWhenTheProgrammeLacksIt)
{
    const EventSelection electronic{"T", "U20", "M", "100", "Electronico", true};
    EventSelection manual = electronic;
    manual.timing = "Manual";

    QString programme = programmeHeader("Nacional");
    EXPECT_EQ(programme, " PRUEBAS DEL Nacional\r\n---------------------------\r\n");

    programme = Rut_Agr_Pru_Tor(programme, electronic).value();
    EXPECT_TRUE(programme.endsWith("---\r\nU20-M-100-ELECTRONICO-\r\n"));
    EXPECT_EQ(Rut_Agr_Pru_Tor(programme, electronic), std::nullopt) << "second athlete, same event";

    programme = Rut_Agr_Pru_Tor(programme, manual).value();
    EXPECT_TRUE(programme.endsWith("U20-M-100-ELECTRONICO-\r\nU20-M-100-MANUAL-\r\n"));

    // Appended lines go after whatever the text holds, the empty text included.
    EXPECT_EQ(Rut_Agr_Pru_Tor("", electronic), "U20-M-100-ELECTRONICO-\r\n");
    // The search is exact: a line written in another case is another line.
    EXPECT_TRUE(Rut_Agr_Pru_Tor("u20-m-100-electronico-\r\n", electronic).has_value());
}

TEST(ProgrammeLine, MatchesWholeLinesOnly)
{
    // A masters line lies inside the line of the road-race category "F-30-34".
    const EventSelection masters{"T", "30-34", "F", "10000", "Manual", true};
    const QString programme = "F-30-34-F-10000-MANUAL-\r\n";
    EXPECT_FALSE(programmeHasLine(programme, Lin_Pru_Tor(masters)));
    EXPECT_EQ(Rut_Agr_Pru_Tor(programme, masters), programme + "30-34-F-10000-MANUAL-\r\n");
    EXPECT_TRUE(programmeHasLine("X\r\n30-34-F-10000-MANUAL-\r\n", Lin_Pru_Tor(masters)));

    // A text whose last line lost its line end gets one before the new line.
    EXPECT_EQ(Rut_Agr_Pru_Tor("MAYORES-F-LARGO-", masters),
              "MAYORES-F-LARGO-\r\n30-34-F-10000-MANUAL-\r\n");
}
