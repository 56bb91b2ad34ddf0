#include "platform/workbook/Templates.h"

#include "platform/text/Messages.h"

#include "platform/workbook/WorkbookReader.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>

namespace platform::workbook {
namespace {

QString inFolder(const QString& folder, const QString& file)
{
    return folder.endsWith(u'/') ? folder + file : folder + u'/' + file;
}

} // namespace

std::optional<QString> findTemplate(const QString& folder, const QString& name)
{
    for (const char* extension : {".xlsx", ".xls"}) {
        const QString path = inFolder(folder, name + QLatin1String(extension));
        if (QFileInfo(path).isFile())
            return path;
    }
    return std::nullopt;
}

std::optional<Sheet> startFromTemplate(const QString& folder, const QString& name,
                                       const QString& workingCopyName, QString* error)
{
    const std::optional<QString> found = findTemplate(folder, name);
    if (!found)
        return Sheet();

    // The export writes into the template's first sheet, whichever it opens on.
    std::optional<Sheet> read = readWorkbook(*found, error, SheetToRead::First);
    if (!read)
        return std::nullopt;
    Sheet sheet;
    sheet.name = read->name;
    for (const auto& [position, cell] : read->cells()) {
        if (cell.valueMissing) // a formula without its value has nothing to show
            continue;
        if (cell.kind == Cell::Kind::Text)
            sheet.setText(position.first, position.second, cell.text);
        else
            sheet.setNumber(position.first, position.second, cell.number);
    }

    if (!workingCopyName.isEmpty()) {
        const QString copy = inFolder(folder, workingCopyName + u'.' + QFileInfo(*found).suffix());
        std::error_code copied;
        std::filesystem::copy_file(QFile::encodeName(*found).toStdString(),
                                   QFile::encodeName(copy).toStdString(),
                                   std::filesystem::copy_options::overwrite_existing, copied);
        if (copied) {
            if (error)
                *error =
                    messageFilled(QStringLiteral("No se puede copiar la plantilla %1 en %2: %3"),
                                  {QDir::toNativeSeparators(*found), QDir::toNativeSeparators(copy),
                                   QString::fromStdString(copied.message())});
            return std::nullopt;
        }
    }
    return sheet;
}

} // namespace platform::workbook
