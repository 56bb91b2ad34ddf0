// Workbooks written and read back; what a failed write leaves behind.
#include "WorkbookFixtures.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"

#include <QDir>
#include <QTemporaryDir>

using namespace platform::workbook;
using namespace workbook_fixtures;

namespace {

Sheet pointsSheet()
{
    Sheet sheet;
    sheet.name = QStringLiteral("Puntaje General");
    sheet.setText(1, 1, QStringLiteral("ñ"));
    sheet.setText(1, 2, QStringLiteral("O'H"));
    sheet.setText(1, 4, QStringLiteral("TOTALES"));
    sheet.setFontColour(1, 4, 0xC00000);
    sheet.setNumber(2, 1, 7);
    sheet.setNumber(2, 2, 10.52);
    sheet.setFormula(2, 4, QStringLiteral("=SUM(A2:B2)"), 17.52);
    return sheet;
}

} // namespace

TEST(WorkbookFiles, AWrittenWorkbookReadsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("puntaje.xlsx"));
    QString error;
    ASSERT_TRUE(writeWorkbook(path, pointsSheet(), &error)) << error.toStdString();

    const std::optional<Sheet> read = readWorkbook(path, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->name, QStringLiteral("Puntaje General"));
    EXPECT_EQ(readRows(*read, 2, 4),
              QStringList({QStringLiteral("ñ|O'H||TOTALES"), QStringLiteral("7|10.52||17.52")}));
    EXPECT_EQ(read->cell(1, 4)->fontRgb, 0xC00000u);
    EXPECT_EQ(read->cell(1, 1)->fontRgb, std::nullopt);
    EXPECT_EQ(read->cell(2, 2)->kind, Cell::Kind::Number);
    EXPECT_EQ(read->cell(1, 2)->kind, Cell::Kind::Text);
}

TEST(WorkbookFiles, ASheetWithoutANameIsWrittenAsHoja1)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("blank.xlsx"));
    QString error;
    ASSERT_TRUE(writeWorkbook(path, Sheet(), &error)) << error.toStdString();
    const std::optional<Sheet> read = readWorkbook(path, &error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->name, QStringLiteral("Hoja1"));
    EXPECT_TRUE(read->isEmpty());
}

TEST(WorkbookFiles, AFailedWriteLeavesTheFormerFileAndNoPartOfTheNewOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("puntaje.xlsx"));
    writeBytes(path, "former");

    Sheet offTheSheet = pointsSheet();
    offTheSheet.setText(1, kLastColumn + 1, QStringLiteral("x"));
    Sheet badName = pointsSheet();
    badName.name = QStringLiteral("Puntos [A/B]");
    Sheet tooLong = pointsSheet();
    tooLong.setText(3, 1, QString(40000, u'x'));
    for (const Sheet* sheet : {&offTheSheet, &badName, &tooLong}) {
        QString error;
        EXPECT_FALSE(writeWorkbook(path, *sheet, &error));
        EXPECT_TRUE(error.contains(QStringLiteral("puntaje.xlsx"))) << error.toStdString();
        EXPECT_EQ(fileBytes(path), "former");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("puntaje.xlsx")});
    }

    QString error;
    EXPECT_FALSE(
        writeWorkbook(dir.filePath(QStringLiteral("missing/puntaje.xlsx")), pointsSheet(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("missing/puntaje.xlsx"))) << error.toStdString();

    // A good write replaces the former file.
    ASSERT_TRUE(writeWorkbook(path, pointsSheet(), &error)) << error.toStdString();
    EXPECT_TRUE(readWorkbook(path, &error));
}
