#include "platform/workbook/WorkbookReader.h"

#include "platform/workbook/ReadMessages.h"

#include <QFile>
#include <QFileInfo>

namespace platform::workbook {

std::optional<Sheet> readWorkbook(const QString& path, QString* error, SheetToRead which,
                                  const ReadLimits& limits, const ReadProgress& progress)
{
    const auto refuse = [&](const QString& message) -> std::optional<Sheet> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return refuse(messages::notFound(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(messages::notFound(path));

    // Told apart by their content, whatever their name ends with: an .xlsx is a zip
    // archive, an .xls a compound document.
    const bool xls = file.peek(8) == QByteArrayView("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    const qint64 bound = xls ? limits.xlsFileBytes : limits.fileBytes;
    if (info.size() > bound)
        return refuse(messages::tooLarge(path, bound));
    QByteArray bytes = file.read(bound + 1);
    if (xls)
        return readXls(std::move(bytes), path, error, which, limits, progress);
    if (bytes.startsWith("PK\x03\x04"))
        return readXlsx(bytes, path, error, which, limits, progress);
    return refuse(messages::notAWorkbook(path));
}

} // namespace platform::workbook
