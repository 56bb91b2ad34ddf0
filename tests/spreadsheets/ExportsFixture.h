#pragma once

// The spreadsheet exports: a database with its tournaments, the fixed folder emptied of
// templates and working copies, and the written sheets read back as rows.
#include "platform/Files.h"
#include "platform/workbook/WorkbookReader.h"
#include "platform/workbook/WorkbookWriter.h"
#include "reports/ResultsReportFixture.h"
#include "shell/FormAten.h"
#include "shell/Translation.h"
#include "spreadsheets/WorkbookExport.h"

#include <QDir>
#include <QFile>

namespace testing_support {

class ExportsTest : public ResultsReportTest {
protected:
    void SetUp() override
    {
        ResultsReportTest::SetUp();
        removeExportFiles();
    }
    void TearDown() override
    {
        removeExportFiles();
        ResultsReportTest::TearDown();
    }

    // The fixed folder is the test run's, shared by every suite of the program.
    static void removeExportFiles()
    {
        using namespace platform::files;
        for (const QString& name :
             {kEntriesWorkbookTemplate, kEntriesWorkbookCopy, kEntriesPerAthleteTemplate,
              kEntriesPerAthleteCopy, kResultsWorkbookTemplate, kResultsWorkbookCopy,
              kTimetableTemplate, kTimetableCopy})
            for (const char* extension : {".xlsx", ".xls"})
                QFile::remove(platform::fixedFolder() + name + extension);
    }

    // An athlete with every column the exports read (nullptr: Null).
    static void person(const QString& id, const char* name, const char* sex, const char* club,
                       const char* aso, const char* fedPro, const char* fedNac, const char* day,
                       const char* month, const char* year, const char* dni,
                       const char* country = nullptr)
    {
        const auto v = [](const char* s) {
            return s ? QVariant(QString::fromUtf8(s)) : QVariant();
        };
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Club, asociacion, federacionpro, "
             "federacionnac, Dia, Mes, \"Año\", Num_dni, pais) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)",
             {id, v(name), v(sex), v(club), v(aso), v(fedPro), v(fedNac), v(day), v(month), v(year),
              v(dni), v(country)});
    }

    // A template in the fixed folder: its first sheet holds `sheet`.
    static void writeTemplate(const QString& name, const platform::workbook::Sheet& sheet)
    {
        QString error;
        ASSERT_TRUE(platform::workbook::writeWorkbook(platform::fixedFolder() + name + ".xlsx",
                                                      sheet, &error))
            << error.toStdString();
    }

    // The rows of a sheet from `first` to its last, each its cells 1 to `columns` joined
    // by "|" (an empty cell: nothing between the bars).
    static QStringList rows(const platform::workbook::Sheet& sheet, qint32 first, qint32 columns)
    {
        QStringList out;
        for (qint32 r = first; r <= sheet.lastRow(); ++r) {
            QStringList cells;
            for (qint32 c = 1; c <= columns; ++c)
                cells << sheet.text(r, c);
            out << cells.join(u'|');
        }
        return out;
    }

    // The working copy an export wrote, read back.
    static platform::workbook::Sheet written(const QString& copyName)
    {
        QString error;
        const std::optional<platform::workbook::Sheet> sheet =
            platform::workbook::readWorkbook(platform::fixedFolder() + copyName + ".xlsx", &error,
                                             platform::workbook::SheetToRead::First);
        EXPECT_TRUE(sheet) << error.toStdString();
        return sheet.value_or(platform::workbook::Sheet());
    }

    // Answers the next message window and records its text and detail.
    void answerNext()
    {
        seams.onNext<shell::FormAten>([this](shell::FormAten& box) {
            messages << box.men();
            box.cmdCerMen->trigger();
            return box.result();
        });
    }

    // A Spanish message as the message window shows it.
    static QString shown(const QString& spanish) { return shell::messageText(spanish); }

    QStringList messages;
};

} // namespace testing_support
