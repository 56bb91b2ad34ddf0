// Exports start from their template's first sheet; the template is never written.
#include "WorkbookFixtures.h"
#include "platform/workbook/Templates.h"
#include "platform/workbook/WorkbookWriter.h"

#include <QDir>
#include <QTemporaryDir>

using namespace platform::workbook;
using namespace workbook_fixtures;

namespace {

const QString kName = QStringLiteral("resultados");
const QString kCopy = QStringLiteral("resultados_aux");

} // namespace

TEST(WorkbookTemplates, WithoutATemplateTheSheetIsBlankAndNothingIsCopied)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(findTemplate(dir.path(), kName), std::nullopt);
    const std::optional<Sheet> sheet = startFromTemplate(dir.path(), kName, kCopy, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_TRUE(sheet->isEmpty());
    EXPECT_TRUE(sheet->name.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(WorkbookTemplates, TheValuesAndNameOfTheFirstSheetAreCopiedAndTheTemplateIsLeftAsItWas)
{
    QTemporaryDir dir;
    Sheet templateSheet;
    templateSheet.name = QStringLiteral("Resultados");
    templateSheet.setText(1, 1, QStringLiteral("RESULTADOS"));
    templateSheet.setFontColour(1, 1, 0xC00000);
    templateSheet.setNumber(1, 2, 2026);
    templateSheet.setFormula(1, 3, QStringLiteral("=B1+1"), 2027);
    const QString path = dir.filePath(kName + QStringLiteral(".xlsx"));
    QString error;
    ASSERT_TRUE(writeWorkbook(path, templateSheet, &error)) << error.toStdString();
    // An .xls of the same name is passed over for the .xlsx.
    QFile::copy(fixturePath(QStringLiteral("received.xls")), dir.filePath(kName + ".xls"));
    const QByteArray before = fileBytes(path);
    EXPECT_EQ(findTemplate(dir.path() + u'/', kName), path);

    for (int run = 0; run < 2; ++run) {
        std::optional<Sheet> sheet = startFromTemplate(dir.path(), kName, kCopy, &error);
        ASSERT_TRUE(sheet) << error.toStdString();
        EXPECT_EQ(sheet->name, QStringLiteral("Resultados"));
        EXPECT_EQ(readRows(*sheet, 1, 3), QStringList{QStringLiteral("RESULTADOS|2026|2027")});
        EXPECT_EQ(sheet->cell(1, 1)->fontRgb, std::nullopt); // formats are not carried
        EXPECT_EQ(sheet->cell(1, 3)->kind, Cell::Kind::Number);

        // The export writes its cells and its workbook; the template stays as it was and
        // its working copy is a copy of it, replaced on every export.
        sheet->setText(2, 1, QStringLiteral("Pérez"));
        ASSERT_TRUE(writeWorkbook(dir.filePath(QStringLiteral("filled.xlsx")), *sheet, &error));
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(fileBytes(dir.filePath(kCopy + QStringLiteral(".xlsx"))), before);
        writeBytes(dir.filePath(kCopy + QStringLiteral(".xlsx")), "changed by the user");
    }
}

TEST(WorkbookTemplates, AnXlsTemplateGivesItsFirstSheetAndAnXlsWorkingCopy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(fixturePath(QStringLiteral("received.xls")),
                            dir.filePath(kName + QStringLiteral(".xls"))));
    QString error;
    const std::optional<Sheet> sheet = startFromTemplate(dir.path(), kName, kCopy, &error);
    ASSERT_TRUE(sheet) << error.toStdString();
    EXPECT_EQ(sheet->name, QStringLiteral("Primera"));
    EXPECT_EQ(readRows(*sheet, 6, 3), kFirstSheetRows);
    EXPECT_EQ(fileBytes(dir.filePath(kCopy + QStringLiteral(".xls"))),
              fileBytes(fixturePath(QStringLiteral("received.xls"))));

    // Without a working-copy name nothing is copied.
    ASSERT_TRUE(QFile::remove(dir.filePath(kCopy + QStringLiteral(".xls"))));
    ASSERT_TRUE(startFromTemplate(dir.path(), kName, QString(), &error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{kName + ".xls"});
}

TEST(WorkbookTemplates, AnUnreadableTemplateIsReportedByName)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(kName + QStringLiteral(".xlsx"));
    writeBytes(path, "PK\x03\x04 not really");
    QString error;
    EXPECT_FALSE(startFromTemplate(dir.path(), kName, kCopy, &error));
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    EXPECT_EQ(fileBytes(path), "PK\x03\x04 not really");
}
