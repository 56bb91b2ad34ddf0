// Workbooks written and read back; what a failed write leaves behind.
#include "WorkbookFixtures.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sys/fsuid.h>
#include <unistd.h>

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

// What the system answers when a disk refuses the workbook (a full disk, a folder without
// permission, a read-only disk, a missing folder) is told in the program's words, not as the
// library's "Zip generic error ZIP_ERRNO", and the former file stays as it was with no part of
// the new one beside it. Each cause is the system's own where this machine can make it: a disk
// of its own takes the administrator, and the administrator writes in any folder unless it
// takes an ordinary user's rights for the write.
TEST(WorkbookFiles, ADisksRefusalIsToldInWordsAndLeavesTheFormerFile)
{
    QTemporaryDir dir;
    struct Case {
        const char* cause;
        // Makes the cause in `folder` once the former workbook is there; false when it cannot.
        std::function<bool(const QString& folder)> make;
        const char* told;
    };
    std::unique_ptr<testing_support::SmallDisk> disk;
    const auto smallDisk = [&](const QString& folder) {
        disk = std::make_unique<testing_support::SmallDisk>(folder, 256);
        return disk->mounted();
    };
    bool asUser = false; // the write runs with an ordinary user's rights
    const Case cases[] = {
        {"a full disk",
         [&](const QString& folder) {
             return disk && disk->mounted() &&
                    testing_support::SmallDisk::fillUp(folder + QStringLiteral("/relleno"));
         },
         "el disco está lleno"},
        {"a folder without permission",
         [&](const QString& folder) {
             asUser = geteuid() == 0;
             return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther);
         },
         "no hay permiso para escribir en la carpeta"},
        {"a read-only disk",
         [&](const QString&) { return disk && disk->mounted() && disk->makeReadOnly(); },
         "el disco es de solo lectura"},
        {"a missing folder", [](const QString& folder) { return QDir(folder).removeRecursively(); },
         "la carpeta no existe"},
    };
    QStringList notMade;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cause);
        const QString folder = dir.filePath(QString::fromUtf8(c.cause).replace(u' ', u'_'));
        const bool onItsDisk = QByteArray(c.cause).endsWith("disk");
        if (onItsDisk ? !smallDisk(folder) : !QDir().mkpath(folder)) {
            notMade << QString::fromUtf8(c.cause);
            continue;
        }
        const QString path = folder + QStringLiteral("/puntaje.xlsx");
        writeBytes(path, "former");
        asUser = false;
        if (!c.make(folder)) {
            notMade << QString::fromUtf8(c.cause);
            disk.reset();
            continue;
        }
        QString error;
        {
            if (asUser)
                setfsuid(65534);
            const auto back = qScopeGuard([&] {
                if (asUser)
                    setfsuid(0);
            });
            EXPECT_FALSE(writeWorkbook(path, pointsSheet(), &error));
        }
        EXPECT_EQ(error, QStringLiteral("No se puede escribir el libro %1: %2")
                             .arg(QDir::toNativeSeparators(path), QString::fromUtf8(c.told)));
        if (QDir(folder).exists()) {
            EXPECT_EQ(fileBytes(path), "former");
            QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
            left.removeAll(QStringLiteral("relleno"));
            EXPECT_EQ(left, QStringList{QStringLiteral("puntaje.xlsx")});
        }
        disk.reset();
    }
    if (!notMade.isEmpty())
        GTEST_SKIP() << "not made here: " << notMade.join(QStringLiteral(", ")).toStdString();
}
