// LibreOffice, standing in for the user's spreadsheet program, opens the workbooks this
// program writes and shows what was written: texts, numbers, formulas' stored values, far
// rows and columns. One LibreOffice start converts every workbook to CSV (a "Heavy" suite,
// labelled for ctest: a cold start takes seconds).
#include "WorkbookFixtures.h"
#include "platform/workbook/ColumnLetters.h"
#include "platform/workbook/Templates.h"
#include "platform/workbook/WorkbookWriter.h"
#include "support/LibreOffice.h"

#include <QDir>
#include <QTemporaryDir>

using namespace platform::workbook;
using namespace workbook_fixtures;

using testing_support::convertToCsv;
using testing_support::csvLines;

TEST(HeavyWorkbookOracle, LibreOfficeShowsWhatWasWritten)
{
    QTemporaryDir dir;
    const QString csvFolder = dir.filePath(QStringLiteral("csv"));
    ASSERT_TRUE(QDir().mkpath(csvFolder));
    QString error;

    // Team points: a title, a red heading, numbers and the total formulas with their values.
    Sheet points;
    points.name = QStringLiteral("Puntaje General");
    points.setText(1, 1, QStringLiteral("PUNTAJE DEL TORNEO ñandú"));
    points.setText(1, 2, QStringLiteral("100 M"));
    points.setText(1, 3, QStringLiteral("LARGO"));
    points.setText(1, 5, QStringLiteral("TOTALES"));
    points.setFontColour(1, 5, 0xC00000);
    const double scores[2][2] = {{10, 7.5}, {8, 10.52}};
    for (int team = 0; team < 2; ++team) {
        const qint32 row = team + 2;
        points.setText(row, 1, team == 0 ? QStringLiteral("O'H") : QStringLiteral("Club \"Ñ\", B"));
        points.setNumber(row, 2, scores[team][0]);
        points.setNumber(row, 3, scores[team][1]);
        QString LetCol;
        points.setFormula(row, 5,
                          QStringLiteral("=SUM(B%1:%2%1)").arg(row).arg(Rut_Let_Col(3, LetCol)),
                          scores[team][0] + scores[team][1]);
    }
    const QString pointsPath = dir.filePath(QStringLiteral("puntaje.xlsx"));
    ASSERT_TRUE(writeWorkbook(pointsPath, points, &error)) << error.toStdString();

    // An export started from an .xls template, its cells written past row 32,767 and
    // column 256.
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("received.xls")),
                            dir.filePath(QStringLiteral("resultados.xls"))));
    std::optional<Sheet> results = startFromTemplate(dir.path(), QStringLiteral("resultados"),
                                                     QStringLiteral("resultados_aux"), &error);
    ASSERT_TRUE(results) << error.toStdString();
    results->setText(40000, 1, QStringLiteral("fila 40000"));
    results->setText(2, 300, QStringLiteral("007"));
    const QString resultsPath = dir.filePath(QStringLiteral("resultados_llenos.xlsx"));
    ASSERT_TRUE(writeWorkbook(resultsPath, *results, &error)) << error.toStdString();

    const QString failure =
        convertToCsv({pointsPath, resultsPath}, csvFolder, dir.filePath(QStringLiteral("profile")));
    ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();

    // Texts come quoted, numbers bare: what was written as a number is one.
    EXPECT_EQ(
        csvLines(csvFolder + QStringLiteral("/puntaje.csv")),
        QStringList({QStringLiteral(R"("PUNTAJE DEL TORNEO ñandú","100 M","LARGO",,"TOTALES")"),
                     QStringLiteral(R"("O'H",10,7.5,,17.5)"),
                     QStringLiteral(R"("Club ""Ñ"", B",8,10.52,,18.52)")}));

    const QStringList lines = csvLines(csvFolder + QStringLiteral("/resultados_llenos.csv"));
    ASSERT_EQ(lines.size(), 40000);
    const QString padding = QString(300 - 3, u',');
    EXPECT_EQ(lines[0], QStringLiteral(R"("Categoria","Nombre","Marca")") + padding);
    EXPECT_EQ(lines[1], QStringLiteral(R"("Mayores","Pérez, Ñandú",10.52)") + padding +
                            QStringLiteral(R"("007")"));
    EXPECT_EQ(lines[3], QStringLiteral(R"(,"   ",1985)") + padding);
    EXPECT_EQ(lines[39999], QStringLiteral(R"("fila 40000")") + QString(299, u','));
}
