// The team-points and medal-table sheets built in memory from finals given as rows:
// positions, headings, formulas and their values, team rows, sorting, and what takes no
// column or no row.
#include "TeamSheets.h"

#include "teamscores/MedalTable.h"
#include "teamscores/TeamPointsTable.h"

#include <gtest/gtest.h>

using namespace teamscores;
using platform::workbook::Cell;
using platform::workbook::Sheet;
using sheets::TeamLevel;
using testing_support::finalOf;
using testing_support::sheetCells;

namespace team_tables {

// Finals go in one at a time through addFinal, each with rows of place and team code, and sheet()
// then lays out the whole result under a title. The order of the addFinal calls fixes the columns,
// and it also settles the order of teams that are otherwise equal. The points table needs a scale
// and a team level, the medal table neither. Most expectations flatten the sheet to "cell=content"
// texts in row order, where a formula is followed by "->" and its stored value, so a stray or
// absent cell fails too.
const PointsScale kClubScale{9, 7, 6, 5, 4, 3, 2, 1};

} // namespace team_tables

using namespace team_tables;

// Finals fill the columns from B on, and the totals start three columns after the last one: finals
// to F put TOTALES at I, with the men's and women's sums at K and M. As the men's finals come
// first, each sex needs a single range.
TEST(TeamPointsSheet, OneCategoryMenBeforeWomen)
{
    TeamPointsTable table(kClubScale, TeamLevel::Club);
    // A team's results in one final add up in one cell: RIO is first and third, 9 + 6 = 15.
    table.addFinal(finalOf("M", "100", "Final_A", "Electronico"),
                   {{"01", "RIO"}, {"02", "SUR"}, {"03", "RIO"}});
    // Two rows at "01" make a tie: 9 + 7 shared by two gives SUR and NOR 8 each.
    table.addFinal(finalOf("M", "Alto"), {{"01", "SUR"}, {"01", "NOR"}});
    table.addFinal(finalOf("M", "Bala"), {{"02", "NOR"}, {"11", "SUR"}});
    table.addFinal(finalOf("F", "100", "Final_A", "Manual"), {{"01", "NOR"}});
    table.addFinal(finalOf("F", "Largo"), {{"03", "RIO"}});
    EXPECT_EQ(sheetCells(table.sheet("Copa del Sur")),
              QStringList({
                  "A1=PUNTAJE DEL COPA DEL SUR",
                  "B1=M-100 Electronico Final_A",
                  "C1=M-Alto  Final_A",
                  "D1=M-Bala  Final_A",
                  "E1=F-100 Manual Final_A",
                  "F1=F-Largo  Final_A",
                  "I1=TOTALES #c00000",
                  "K1=MASCULINOS #c00000",
                  "M1=FEMENINOS #c00000",
                  // NOR: 8 + 7 + 9 = 24; RIO: 9 + 6 + 6 = 21; SUR: 7 + 8 = 15 (the 11th
                  // place gets its row and no points).
                  "A2=NOR",
                  "C2=8",
                  "D2=7",
                  "E2=9",
                  "I2=SUM(B2:F2)->24",
                  "K2=SUM(B2:D2)->15",
                  "M2=SUM(E2:F2)->9",
                  "A3=RIO",
                  "B3=15",
                  "F3=6",
                  "I3=SUM(B3:F3)->21",
                  "K3=SUM(B3:D3)->15",
                  "M3=SUM(E3:F3)->6",
                  "A4=SUR",
                  "B4=7",
                  "C4=8",
                  "I4=SUM(B4:F4)->15",
                  "K4=SUM(B4:D4)->15",
                  "M4=SUM(E4:F4)->0",
              }));
}

// With a second category the men's and women's columns alternate, so one range per sex would take
// in the other's points. Each unbroken run of columns becomes its own range: men B and D to E,
// women C and F.
TEST(TeamPointsSheet, TwoCategoriesSumEachSexOverItsOwnColumns)
{
    TeamPointsTable table(kClubScale, TeamLevel::Asociacion);
    table.addFinal(finalOf("M", "100"), {{"01", "ASA"}});
    table.addFinal(finalOf("F", "100"), {{"01", "ASA"}});
    table.addFinal(finalOf("M", "Largo"), {{"02", "ASA"}});
    table.addFinal(finalOf("M", "Alto"), {{"01", "ASA"}});
    table.addFinal(finalOf("F", "Posta 4x100"), {{"02", "ASA"}});
    // The sheet is kept in a variable because the cell pointers taken below must not outlive it.
    const Sheet sheet = table.sheet("x");
    // Cells are addressed by row, then column: 11 is K, the men's sum, and 13 is M, the women's.
    // With five finals, TOTALES stands at column 9, I.
    const Cell* men = sheet.cell(2, 11);
    const Cell* women = sheet.cell(2, 13);
    // A missing cell gives no pointer, so the test must stop here before reading through one.
    ASSERT_TRUE(men && women);
    EXPECT_EQ(men->text, "=SUM(B2:B2,D2:E2)");
    EXPECT_EQ(men->number, 9 + 7 + 9);
    // The relay counts double: the teams are associations.
    EXPECT_EQ(women->text, "=SUM(C2:C2,F2:F2)");
    // Second place is worth 7, doubled to 14 for the relay; with the 9 of the 100 the women have
    // 23, and with the men's 25 the total is 48.
    EXPECT_EQ(women->number, 9 + 14);
    ASSERT_TRUE(sheet.cell(2, 9));
    EXPECT_EQ(sheet.cell(2, 9)->text, "=SUM(B2:F2)");
    EXPECT_EQ(sheet.cell(2, 9)->number, 48);
}

// A final is judged by its first row: without rows, or with an empty first place, it gets no
// column and its teams get no row. That is why AAA and BBB are absent, although BBB holds a "01".
TEST(TeamPointsSheet, WhatTakesAColumnAndWhatTakesARow)
{
    TeamPointsTable table(kClubScale, TeamLevel::Club);
    table.addFinal(finalOf("M", "100"), {});                             // no rows
    table.addFinal(finalOf("M", "200"), {{"", "AAA"}, {"01", "BBB"}});   // first place empty
    // Codes are compared with their letter case, so CCC and ccc are two teams. CCC's blank place
    // scores nothing but still gives it a row with totals of 0.
    table.addFinal(finalOf("M", "400"), {{"  ", "CCC"}, {"01", "ccc"}}); // blanks are a place
    // A code that reads like the title takes a row of its own; a row without a code is
    // credited to no team, but still shares its place.
    table.addFinal(finalOf("F", "800"), {{"01", "PUNTAJE DEL X"}, {"01", ""}, {"03", ""}});
    // The two rows without a code would have earned 8 and 6. The tied one still halves the first
    // place, which leaves the coded team (9 + 7) / 2 = 8 rather than 9.
    EXPECT_EQ(table.uncredited(), 2);
    EXPECT_EQ(sheetCells(table.sheet("x")), QStringList({
                                                "A1=PUNTAJE DEL X",
                                                "B1=M-400  Final_A",
                                                "C1=F-800  Final_A",
                                                "F1=TOTALES #c00000",
                                                "H1=MASCULINOS #c00000",
                                                "J1=FEMENINOS #c00000",
                                                "A2=ccc",
                                                "B2=9",
                                                "F2=SUM(B2:C2)->9",
                                                "H2=SUM(B2:B2)->9",
                                                "J2=SUM(C2:C2)->0",
                                                "A3=PUNTAJE DEL X",
                                                "C3=8",
                                                "F3=SUM(B3:C3)->8",
                                                "H3=SUM(B3:B3)->0",
                                                "J3=SUM(C3:C3)->8",
                                                "A4=CCC",
                                                "F4=SUM(B4:C4)->0",
                                                "H4=SUM(B4:B4)->0",
                                                "J4=SUM(C4:C4)->0",
                                            }));
}

// Teams are sorted by total, highest first, and B stays before A at 22 each because it came first
// in the first final. C leads although it first appears after both.
TEST(TeamPointsSheet, EqualTotalsKeepTheOrderOfFirstAppearance)
{
    TeamPointsTable table(kClubScale, TeamLevel::Club);
    // Three tied winners bring 22/3 each: B and A both gather three of those shares.
    table.addFinal(finalOf("M", "100"), {{"01", "B"}, {"01", "A"}, {"01", "B"}, {"04", "C"}});
    table.addFinal(finalOf("M", "200"), {{"01", "B"}, {"01", "A"}, {"01", "A"}, {"02", "C"}});
    // D and C share 9 + 7, 8 each, and C adds 6 for third. With 5 and 7 from the earlier finals C
    // reaches 26.
    table.addFinal(finalOf("M", "400"), {{"01", "D"}, {"01", "C"}, {"03", "C"}});
    const Sheet sheet = table.sheet("x");
    QStringList order;
    // Three finals end at column D, so the totals stand at column 7, G.
    for (int row = 2; row <= 5; ++row)
        order << sheet.text(row, 1) + "=" + sheet.text(row, 7);
    EXPECT_EQ(order, QStringList({"C=26", "B=22", "A=22", "D=8"}));
}

// Without finals the three-column step is counted from column A, which puts TOTALES at D. No team
// means no row and no formula.
TEST(TeamPointsSheet, NoFinalLeavesTheTitleAndHeadingsOnly)
{
    const TeamPointsTable table(kClubScale, TeamLevel::Club);
    EXPECT_EQ(sheetCells(table.sheet("Copa")),
              QStringList({"A1=PUNTAJE DEL COPA", "D1=TOTALES #c00000", "F1=MASCULINOS #c00000",
                           "H1=FEMENINOS #c00000"}));
}

// The sheet given as a start is written over, not replaced: its name and A1 change, while a text
// far below the teams remains.
TEST(TeamPointsSheet, TemplateCellsStayUnderWhatIsWritten)
{
    Sheet start;
    start.name = "Hoja1";
    start.setText(1, 1, "PUNTAJE");
    start.setText(30, 1, "Pie de la plantilla");
    TeamPointsTable table(kClubScale, TeamLevel::Club);
    table.addFinal(finalOf("M", "100"), {{"01", "A"}});
    // The second argument is the sheet to build on; the calls without it start from an empty one.
    const Sheet sheet = table.sheet("Copa", start);
    EXPECT_EQ(sheet.name, "Puntaje General");
    EXPECT_EQ(sheet.text(1, 1), "PUNTAJE DEL COPA");
    EXPECT_EQ(sheet.text(30, 1), "Pie de la plantilla");
}

// A template's values in the team rows under the finals and the totals would stand beside
// the program's and be counted by the totals' formulas: the copy has them emptied, filled or
// not. Its cells elsewhere stay: the title row's, column A's, a gap column's, those below
// the teams.
TEST(TeamPointsSheet, TemplateValuesInTheTeamRowsAreEmptiedUnderFinalsAndTotals)
{
    Sheet start;
    // C1 becomes the heading of the second final, so this text is written over.
    start.setText(1, 3, "Encabezado");
    start.setNumber(2, 2, 50);  // under a final, where the program writes
    // If this 7 stayed, B's total would be stored as 7 while its formula over B3:C3 worked out to
    // 14.
    start.setNumber(3, 3, 7);   // under a final, where the program writes nothing
    start.setNumber(2, 6, 130); // TOTALES
    start.setText(4, 8, "x");   // FEMENINOS, a row of no team
    start.setText(2, 5, "gap"); // the empty column before TOTALES
    start.setNumber(4, 2, 3);   // below the two teams
    // Two teams make rows 2 and 3 the ones to empty, in the columns of the finals, B and C, and of
    // the totals, F, H and J. So E2 and the cells of row 4 come through.
    TeamPointsTable table(kClubScale, TeamLevel::Club);
    table.addFinal(finalOf("M", "100"), {{"01", "A"}, {"02", "B"}});
    table.addFinal(finalOf("F", "100"), {{"01", "A"}});
    EXPECT_EQ(sheetCells(table.sheet("Copa", start)), QStringList({
                                                          "A1=PUNTAJE DEL COPA",
                                                          "B1=M-100  Final_A",
                                                          "C1=F-100  Final_A",
                                                          "F1=TOTALES #c00000",
                                                          "H1=MASCULINOS #c00000",
                                                          "J1=FEMENINOS #c00000",
                                                          "A2=A",
                                                          "B2=9",
                                                          "C2=9",
                                                          "E2=gap",
                                                          "F2=SUM(B2:C2)->18",
                                                          "H2=SUM(B2:B2)->9",
                                                          "J2=SUM(C2:C2)->9",
                                                          "A3=B",
                                                          "B3=7",
                                                          "F3=SUM(B3:C3)->7",
                                                          "H3=SUM(B3:B3)->7",
                                                          "J3=SUM(C3:C3)->0",
                                                          "B4=3",
                                                          "H4=x",
                                                      }));
}

// One event of two categories: both columns name their category; the other headings stay.
TEST(TeamPointsSheet, EqualHeadingsOfTwoCategoriesNameTheirCategory)
{
    // Both tables get the same finals through one helper, so the same naming rule is checked in
    // each.
    TeamPointsTable points(kClubScale, TeamLevel::Club);
    MedalTable medals;
    const auto add = [&](const photofinish::HeatOfEvent& final) {
        points.addFinal(final, {{"01", "A"}});
        medals.addFinal(final, {{"01", "A"}});
    };
    add(finalOf("M", "100", "Final_A", "Electronico", "U18"));
    add(finalOf("M", "100", "Final_A", "Electronico", "Mayores"));
    // This heading occurs once, so it gets no category, although the same event's Final_A does.
    add(finalOf("M", "100", "Final_B", "Electronico", "Mayores"));
    add(finalOf("M", "Decathlon", "", "", "U20"));
    add(finalOf("M", "Decathlon", "", "", "Mayores"));
    // The sex is part of the heading, so the women's U18 final does not clash with the men's.
    add(finalOf("F", "100", "Final_A", "Electronico", "U18"));
    const QStringList headings{"U18-M-100 Electronico Final_A", "Mayores-M-100 Electronico Final_A",
                               "M-100 Electronico Final_B",     "U20-M-Decathlon  ",
                               "Mayores-M-Decathlon  ",         "F-100 Electronico Final_A"};
    for (const Sheet& sheet : {points.sheet("Copa"), medals.sheet("Copa")}) {
        QStringList shown;
        for (qint32 column = 2; column <= 7; ++column)
            shown << sheet.cell(1, column)->text;
        EXPECT_EQ(shown, headings) << sheet.name.toStdString();
    }
}

// The cells under the finals hold letters, which a sum cannot add, so numeric counts stand apart
// from column BE on: the men's golds, silvers and bronzes in BE to BG, the women's in BI to BK.
// Each total adds its two counts, and TOTAL GENERAL adds the three totals. A count of zero leaves
// its cell empty.
TEST(MedalSheet, LettersCountsAndTotals)
{
    MedalTable table;
    table.addFinal(finalOf("M", "100", "Final_A", "Electronico"),
                   {{"01", "X"}, {"02", "Y"}, {"03", "X"}, {"04", "Z"}});
    // Z takes both golds of the tie, so its cell reads "O O " and its count in BI is 2, which puts
    // it above X with one gold.
    table.addFinal(finalOf("F", "Alto"), {{"01", "Z"}, {"01", "Z"}, {"03", "Y"}});
    EXPECT_EQ(sheetCells(table.sheet("Copa")), QStringList({
                                                   "A1=MEDALLERO DEL COPA",
                                                   "B1=M-100 Electronico Final_A",
                                                   "C1=F-Alto  Final_A",
                                                   "F1=TOTAL ORO #c00000",
                                                   "H1=TOTAL PLATA #c00000",
                                                   "J1=TOTAL BRONCE #c00000",
                                                   "L1=TOTAL GENERAL",
                                                   "A2=Z",
                                                   "C2=O O ",
                                                   "F2=SUM(BE2+BI2)->2",
                                                   "H2=SUM(BF2+BJ2)->0",
                                                   "J2=SUM(BG2+BK2)->0",
                                                   "L2=SUM(F2+H2+J2)->2",
                                                   "BI2=2",
                                                   "A3=X",
                                                   "B3=O B ",
                                                   "F3=SUM(BE3+BI3)->1",
                                                   "H3=SUM(BF3+BJ3)->0",
                                                   "J3=SUM(BG3+BK3)->1",
                                                   "L3=SUM(F3+H3+J3)->2",
                                                   "BE3=1",
                                                   "BG3=1",
                                                   "A4=Y",
                                                   "B4=P ",
                                                   "C4=B ",
                                                   "F4=SUM(BE4+BI4)->0",
                                                   "H4=SUM(BF4+BJ4)->1",
                                                   "J4=SUM(BG4+BK4)->1",
                                                   "L4=SUM(F4+H4+J4)->2",
                                                   "BF4=1",
                                                   "BK4=1",
                                               }));
}

// The counts must be emptied along with the finals and totals. A leftover 5 in BG2 would enter the
// bronze formula in J2, whose stored value is 0.
TEST(MedalSheet, TemplateValuesInTheTeamRowsAreEmptiedUnderFinalsTotalsAndCounts)
{
    Sheet start;
    start.setText(2, 3, "O O ");   // under a final A won nothing in
    start.setNumber(2, 8, 40);     // TOTAL PLATA
    start.setNumber(2, 12, 99);    // TOTAL GENERAL
    start.setNumber(2, 59, 5);     // a count the totals read (BG: men's bronzes)
    // With one team, row 2 alone is emptied, so this text in a count column stays.
    start.setText(3, 57, "abajo"); // below the one team
    MedalTable table;
    table.addFinal(finalOf("M", "100"), {{"01", "A"}});
    // A fourth place wins no medal, yet the final still takes column C.
    table.addFinal(finalOf("M", "200"), {{"04", "A"}});
    EXPECT_EQ(sheetCells(table.sheet("Copa", start)), QStringList({
                                                          "A1=MEDALLERO DEL COPA",
                                                          "B1=M-100  Final_A",
                                                          "C1=M-200  Final_A",
                                                          "F1=TOTAL ORO #c00000",
                                                          "H1=TOTAL PLATA #c00000",
                                                          "J1=TOTAL BRONCE #c00000",
                                                          "L1=TOTAL GENERAL",
                                                          "A2=A",
                                                          "B2=O ",
                                                          "F2=SUM(BE2+BI2)->1",
                                                          "H2=SUM(BF2+BJ2)->0",
                                                          "J2=SUM(BG2+BK2)->0",
                                                          "L2=SUM(F2+H2+J2)->1",
                                                          "BE2=1",
                                                          "BE3=abajo",
                                                      }));
}

// Golds decide first, then silvers, then bronzes, then first appearance. The number of medals does
// not: A's three bronzes stand below C's single gold.
TEST(MedalSheet, OrderedByGoldThenSilverThenBronze)
{
    MedalTable table;
    table.addFinal(finalOf("M", "100"), {{"03", "A"}, {"02", "B"}, {"01", "C"}});
    table.addFinal(finalOf("M", "200"), {{"03", "A"}, {"02", "D"}, {"01", "D"}});
    table.addFinal(finalOf("M", "400"), {{"01", "B"}, {"03", "E"}, {"03", "A"}});
    table.addFinal(finalOf("X", "800"), {{"01", "F"}}); // neither sex: a letter, no count
    // Six teams fill rows 2 to 7, and F, with no counted medal, comes last.
    const Sheet sheet = table.sheet("x");
    QStringList order;
    for (int row = 2; row <= 7; ++row)
        order << sheet.text(row, 1);
    // B, C and D have one gold each: B and D a silver too, B first to appear; then A's
    // bronzes before E's one; F counted nothing.
    EXPECT_EQ(order, QStringList({"B", "D", "C", "A", "E", "F"}));
    // The fourth final is column E and the gold total column H. F's cell there shows its letter
    // while its total stays 0.
    EXPECT_EQ(sheet.cell(7, 5)->text, "O ");
    EXPECT_EQ(sheet.text(7, 8), "0");
}

// The heading positions follow the same step as in the points sheet, counted from column A: D, F,
// H and then J for the general total.
TEST(MedalSheet, NoFinalLeavesTheTitleAndHeadingsOnly)
{
    EXPECT_EQ(
        sheetCells(MedalTable().sheet("Copa")),
        QStringList({"A1=MEDALLERO DEL COPA", "D1=TOTAL ORO #c00000", "F1=TOTAL PLATA #c00000",
                     "H1=TOTAL BRONCE #c00000", "J1=TOTAL GENERAL"}));
}

TEST(MedalSheet, ManyFinalsMoveTheCountsPastTheTotals)
{
    // The argument is the column after the last final; TOTAL GENERAL stands eight further on. At
    // 48 that is 56, so the counts can keep their usual start at 57. The pair gives the men's and
    // the women's first count, four apart: three counts and an empty column.
    EXPECT_EQ(countColumns(48), (CountColumns{57, 61})); // 46 finals: totals end at BD
    // At 49 the general total takes column 57 itself, so the counts move to two columns after it,
    // 59 and 63.
    EXPECT_EQ(countColumns(49), (CountColumns{59, 63})); // 47: TOTAL GENERAL at BE

    MedalTable table;
    // Even numbers are men's finals and odd ones women's, 30 of each, so both groups of counts are
    // filled equally.
    for (int i = 0; i < 60; ++i)
        table.addFinal(finalOf(i % 2 ? "F" : "M", "100", QString("Final_%1").arg(i)),
                       {{"01", "A"}, {"02", "B"}});
    const Sheet sheet = table.sheet("x");
    // Finals in B to BI, totals in BL, BN, BP and BR, counts from BT.
    EXPECT_EQ(sheet.text(1, 61), "F-100  Final_59");
    EXPECT_EQ(sheet.cell(2, 61)->text, "O ");
    EXPECT_EQ(sheet.text(1, 64), "TOTAL ORO");
    EXPECT_EQ(sheet.text(1, 70), "TOTAL GENERAL");
    EXPECT_EQ(sheet.cell(2, 64)->text, "=SUM(BT2+BX2)");
    // A's golds are split by sex, 30 in BT and 30 in BX, and the gold formula brings them
    // together.
    EXPECT_EQ(sheet.text(2, 72), "30");
    EXPECT_EQ(sheet.text(2, 76), "30");
    EXPECT_EQ(sheet.cell(2, 70)->text, "=SUM(BL2+BN2+BP2)");
    EXPECT_EQ(sheet.cell(2, 70)->number, 60);
    // Row 3 is B, whose silvers lie one column to the right of the golds in each group: 30 + 30 =
    // 60.
    EXPECT_EQ(sheet.cell(3, 66)->text, "=SUM(BU3+BY3)");
    EXPECT_EQ(sheet.cell(3, 66)->number, 60);
    EXPECT_EQ(sheet.lastColumn(), 77); // the women's silvers: no bronze was won
}
