/*
 * Turns a template into a finished workbook and hands it to the desktop. runExport checks the
 * tournament, then calls writeExport, which loads the template's sheet, passes it to the caller's
 * fill and saves the result. Both take the file's name from exportPath, so the file opened is the
 * one just written.
 */
#include "spreadsheets/WorkbookExport.h"

#include "platform/Files.h"
#include "platform/seams/Seams.h"
#include "platform/workbook/Templates.h"
#include "platform/workbook/WorkbookWriter.h"
#include "shell/FormAten.h"

#include <QDir>
#include <QUrl>

namespace spreadsheets {

QString exportPath(const ExportFiles& files)
{
    return platform::fixedFolder() + files.copyName + QStringLiteral(".xlsx");
}

bool writeExport(const ExportFiles& files, const SheetFill& fill, QString* error)
{
    std::optional<platform::workbook::Sheet> sheet = platform::workbook::startFromTemplate(
        platform::fixedFolder(), files.templateName, {}, error);
    // The chain stops at the first step that fails: fill gets a sheet only if one was loaded, and
    // writeWorkbook runs only after fill succeeds.
    return sheet && fill(*sheet, error) &&
           platform::workbook::writeWorkbook(exportPath(files), *sheet, error);
}

void runExport(const tournaments::Tournament& t, const ExportFiles& files, const SheetFill& fill)
{
    // An empty key would match the rows of every tournament.
    if (!t.exists || t.id_tor.isEmpty()) {
        shell::notice(
            QStringLiteral("No hay un torneo actual: elija uno en la ventana de torneos."));
        return;
    }
    QString error;
    if (!writeExport(files, fill, &error)) {
        shell::notice(QStringLiteral("Fallo:"), error);
        return;
    }
    const QString path = exportPath(files);
    if (!platform::seams::urlOpener().open(QUrl::fromLocalFile(path)))
        shell::notice(QStringLiteral("El libro se guardó pero no se pudo abrir:"),
                      QDir::toNativeSeparators(path));
}

} // namespace spreadsheets
