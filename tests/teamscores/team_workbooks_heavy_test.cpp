// LibreOffice opens the team-points and medal-table workbooks of a meeting and works every
// formula out again: the totals it shows are the ones the program stored, and the
// headings, codes and letters stand where they were written.
#include "TeamWorkbooksFixture.h"

#include "platform/workbook/WorkbookWriter.h"
#include "support/LibreOffice.h"
#include "teamscores/TeamWorkbooks.h"

#include <QTemporaryDir>

// Two workbooks are computed from the fixture's meeting, written to a temporary folder, converted
// to CSV in one LibreOffice call and compared line by line. The fixture supplies the database and
// the meeting, and the results must be placed before the sheets are computed. A CSV holds values
// and no formulas, so totals are compared as numbers, and empty columns show as bare commas.
class HeavyTeamWorkbooksOracle : public testing_support::TeamWorkbooksTest {};

TEST_F(HeavyTeamWorkbooksOracle, LibreOfficeWorksOutTheSameTotals)
{
    // The meeting is filled in first, because the sprint final placed next belongs to it.
    fillLitoral();
    placeSprintFinal();
    QTemporaryDir dir;
    const QString csvFolder = dir.filePath("csv");
    ASSERT_TRUE(QDir().mkpath(csvFolder));
    // The levels are looked up by the tournament's id, not written out here; they are passed on to
    // both workbooks.
    const sheets::TournamentLevels levels = sheets::tournamentLevels("TL");
    QStringList paths;
    for (const auto& [kind, name] :
         {std::pair{teamscores::TeamWorkbookKind::Points, "puntaje"},
          std::pair{teamscores::TeamWorkbookKind::Medals, "medallero"}}) {
        // The same error text serves computing and writing, so whichever step fails, its reason is
        // printed.
        QString error;
        const std::optional<teamscores::TeamWorkbook> workbook =
            teamscores::teamWorkbook(kind, litoral(), levels, &error);
        ASSERT_TRUE(workbook) << error.toStdString();
        // The base name chosen here returns as the name of the CSV read below.
        paths << dir.filePath(QString(name) + ".xlsx");
        ASSERT_TRUE(platform::workbook::writeWorkbook(paths.back(), workbook->sheet, &error))
            << error.toStdString();
    }
    const QString failure =
        testing_support::convertToCsv(paths, csvFolder, dir.filePath("profile"), true);
    // The conversion reports a failure as text, and an empty text means success; without this stop
    // the comparisons would run on files that may not exist.
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // ASA's line can be checked by hand: 8 + 24 + 18 + 12 = 62, of which 50 are the men's and 12
    // the women's.
    EXPECT_EQ(testing_support::csvLines(csvFolder + "/puntaje.csv"),
              QStringList({
                  R"("PUNTAJE DEL COPA DEL LITORAL","M-100 Electronico Final_A",)"
                  R"("M-100 Electronico Final_B","M-Posta 4x100 Electronico Final_A",)"
                  R"("M-Decathlon  ","F-100 Electronico Final_A","F-Bala  Final_A",,,)"
                  R"("TOTALES",,"MASCULINOS",,"FEMENINOS")",
                  R"("ASA",8,,24,18,12,,,,62,,50,,12)",
                  R"("ASB",12,,16,24,9,,,,61,,52,,9)",
                  R"("ASC",8,,16,,,12,,,36,,24,,12)",
                  R"("ASD",,12,,,,,,,12,,12,,0)",
              }));
    // Columns A to P, then the counts from BE (column 57) to BJ: no bronze was won.
    const QString toCounts(57 - 17, u',');
    EXPECT_EQ(testing_support::csvLines(csvFolder + "/medallero.csv"),
              QStringList({
                  R"("MEDALLERO DEL COPA DEL LITORAL","M-100 Electronico Final_A",)"
                  R"("M-100 Electronico Final_B","M-Posta 4x100 Electronico Final_A",)"
                  R"("M-Decathlon  ","F-100 Electronico Final_A","F-Bala  Final_A",,,)"
                  R"("TOTAL ORO",,"TOTAL PLATA",,"TOTAL BRONCE",,"TOTAL GENERAL")" +
                      toCounts + ",,,,,,",
                  R"("ASB","O ",,"P ","O ","P ",,,,2,,2,,0,,4)" + toCounts + ",2,1,,,,1",
                  R"("ASA","P ",,"O ","P ","O ",,,,2,,2,,0,,4)" + toCounts + ",1,2,,,1,",
                  R"("ASC","P ",,"P ",,,"O ",,,1,,2,,0,,3)" + toCounts + ",,2,,,1,",
                  R"("ASD",,"O ",,,,,,,1,,0,,0,,1)" + toCounts + ",1,,,,,",
              }));
}
