// "Resultados en Excel": the finals of the programme block by block, as the results grid
// shows them, read back from the working copy.
#include "ExportsFixture.h"

#include "spreadsheets/ResultsWorkbook.h"

namespace {

// The heading texts are checked directly from the fields of a heat, and the whole sheet from
// seeded finals. For the latter, fillFinals adds an electronic 100 to the common track meeting,
// then filled() has fillResultsWorkbook fill a sheet in memory and turns its rows into text. No
// window takes part, so a difference points at the queries, the order or the texts of the export
// itself.
class ResultsWorkbookTest : public testing_support::ExportsTest {
protected:
    // The track meeting with its electronic 100 run to two finals: an athlete without
    // birth month in "Final_A", one in "Final_B".
    void fillFinals()
    {
        // Has to run first: the entries below refer to athletes and to the tournament it inserts.
        fillTrack();
        athlete("A5", "Ruiz, Pedro", "M", "5", "", "1990");
        // Turns the empty month into a real NULL. The date is still joined with both dashes and
        // reads "5--1990".
        exec("UPDATE atleta SET Mes = NULL WHERE id_atl = 'A5'");
        const QString v = "velocidad_medio_fondo_fondo";
        // Adding the round completes the event key, for instance
        // "T1-Mayores-M-100-Electronico-Final_A". The event row and its entries must share that
        // key.
        const QString final = "T1-Mayores-M-100-Electronico-Final_";
        for (const char* round : {"A", "B"})
            eventRow(v, final + round, {{"nombre", "100"}});
        // This is the only one of these entries with an "asociacion", so the sixth column reads
        // "ASU" here and is empty for the others. Andanivel is stored too, but no expected column
        // shows it.
        entry(v + "_tor_atl", final + "A", "T1",
              teams({{"id_atl", "A5"},
                     {"numero", "55"},
                     {"asociacion", "ASU"},
                     {"marca", "10.40"},
                     {"puesto", "01"},
                     {"Andanivel", 4}}));
        entry(v + "_tor_atl", final + "A", "T1",
              teams({{"id_atl", "A1"}, {"numero", "12"}, {"marca", "10.50"}, {"puesto", "02"}}));
        entry(v + "_tor_atl", final + "B", "T1",
              teams({{"id_atl", "A2"}, {"numero", "7"}, {"marca", "10.80"}, {"puesto", "01"}}));
        // Marks are copied as the grid holds them: a code, zero, none.
        entry(v + "_tor_atl", final + "B", "T1",
              teams({{"id_atl", "A4"}, {"numero", "41"}, {"marca", "DNF"}, {"puesto", "99"}}));
        // Places 99, 98 and 97 are inserted in falling order and expected as 97, 98, 99, so the
        // rows follow the place and not the order of insertion.
        entry(v + "_tor_atl", final + "B", "T1",
              teams({{"id_atl", "R1"}, {"numero", "61"}, {"marca", "0"}, {"puesto", "98"}}));
        entry(v + "_tor_atl", final + "B", "T1",
              teams({{"id_atl", "R2"}, {"numero", "62"}, {"marca", ""}, {"puesto", "97"}}));
    }

    static QStringList filled(const tournaments::Tournament& t)
    {
        // On failure the reason becomes the only row, so the failed comparison prints it instead
        // of an unexplained empty sheet.
        platform::workbook::Sheet sheet;
        QString error;
        if (!spreadsheets::fillResultsWorkbook(sheet, t, &error))
            return {"error: " + error};
        return rows(sheet, 1, 11);
    }
};

} // namespace

TEST_F(ResultsWorkbookTest, HeadingsByTheListsTheEventShows)
{
    // A timing is joined with two dashes and a round with one; an empty part takes its dashes with
    // it. The sex "M" appears in none of the headings.
    const struct {
        const char* timing;
        const char* round;
        QString heading;
    } cases[] = {
        {"Electronico", "Final_A", "U20-100--Electronico-Final_A"}, // timed, in heats
        {"Electronico", "", "U20-100--Electronico"},                // timed, no heat list
        {"", "Final_B", "U20-100-Final_B"},                         // heats, no timing
        {"", "", "U20-100"},                                        // neither
    };
    for (const auto& c : cases) {
        const photofinish::HeatOfEvent heat{"U20", "M", "100", c.timing, c.round, {}, {}, {}};
        EXPECT_EQ(spreadsheets::resultsBlockHeading(heat), c.heading) << c.heading.toStdString();
    }
    // Unlike the block heading, this text keeps the separators of empty parts: a decathlon without
    // timing or heat ends in three dashes, two for the timing and one for the heat.
    EXPECT_EQ(
        spreadsheets::resultsListsText({"U20", "M", "100", "Electronico", "Final_A", {}, {}, {}}),
        "U20-100--Electronico-Final_A");
    EXPECT_EQ(spreadsheets::resultsListsText({"Mayores", "M", "Decathlon", "", "", {}, {}, {}}),
              "Mayores-Decathlon---");
}

TEST_F(ResultsWorkbookTest, EveryFinalWithRowsIsABlock)
{
    // Must come before the sheet is filled, as the first two blocks expected below consist of its
    // entries.
    fillFinals();
    // Heats ("Serie_2", "Serie_10") and the decathlon's 100 are not written; the manual
    // 100's athlete has no name; the relay has no birth date; the decathlon's only athlete
    // has no mark yet.
    EXPECT_EQ(filled(track()),
              QStringList({
                  "||Resultados de Copa Asunción||||||||",
                  "||||||||||",
                  "||Mayores-100--Electronico-Final_A||||||||",
                  "01|55|Ruiz, Pedro|5--1990|CLU|ASU|FPC|PAR|10.40|Mayores-100--Electronico-"
                  "Final_A|M",
                  "02|12|Gómez, Juan|05-03-1998|CLU||FPC|PAR|10.50|Mayores-100--Electronico-"
                  "Final_A|M",
                  "||||||||||",
                  "||Mayores-100--Electronico-Final_B||||||||",
                  "01|7|Benítez, Luis|17-11-2001|CLU||FPC|PAR|10.80|Mayores-100--Electronico-"
                  "Final_B|M",
                  "97|62|Relevo 2|02-01-1992|CLU||FPC|PAR||Mayores-100--Electronico-Final_B|M",
                  "98|61|Relevo 1|01-01-1991|CLU||FPC|PAR|0|Mayores-100--Electronico-Final_B|M",
                  "99|41||09-09-1999|CLU||FPC|PAR|DNF|Mayores-100--Electronico-Final_B|M",
                  "||||||||||",
                  "||Mayores-100--Manual-Final_A||||||||",
                  "01|41||09-09-1999|CLU||FPC|PAR|11.2|Mayores-100--Manual-Final_A|M",
                  "||||||||||",
                  "||Mayores-Largo-Final_A||||||||",
                  "01|12|Gómez, Juan|05-03-1998|CLU|ASU|FPC|PAR|7.45|Mayores-Largo---Final_A|M",
                  "02|7|Benítez, Luis|17-11-2001|CLU||FPC|PAR|7.10|Mayores-Largo---Final_A|M",
                  "||||||||||",
                  "||Mayores-Posta 4x100--Electronico-Final_A||||||||",
                  "01|1|/Equipo A||CLU|ASU|FPC|PAR|40.10|Mayores-Posta 4x100--Electronico-"
                  "Final_A|M",
                  "02|2|/Equipo B||CLU||FPC|PAR|41.00|Mayores-Posta 4x100--Electronico-"
                  "Final_A|M",
                  "||||||||||",
                  "||Mayores-Decathlon||||||||",
                  "|30|Acosta, Raúl|02-02-2000|CLU|ASU|FPC|PAR||Mayores-Decathlon---|M",
                  "||||||||||",
                  "||Mayores-Alto-Final_A||||||||",
                  "01|5|Duarte, Ana|21-06-2002|CLU|ASU|FPC|PAR|1.70|Mayores-Alto---Final_A|F",
              }));
}
