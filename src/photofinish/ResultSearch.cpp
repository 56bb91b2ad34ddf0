#include "photofinish/ResultSearch.h"

#include "photofinish/Folders.h"
#include "photofinish/ResultFile.h"
#include "platform/text/TextFile.h"

#include <QDir>
#include <QFile>

namespace photofinish {
namespace {

// The first line of a file; nothing when it cannot be read.
std::optional<QString> firstLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray line = file.readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return platform::decodeText(line);
}

} // namespace

std::optional<QString> findResultFile(const QString& folder, const QString& extension,
                                      const QString& description)
{
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList names = dir.entryList({u'*' + extension}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const QString path = inFolder(folder, name);
        const std::optional<QString> header = firstLine(path);
        if (!header)
            continue;
        const QStringList fields = lineFields(*header);
        if (fields.size() >= 4 && fields[3].trimmed() == description)
            return path;
    }
    return std::nullopt;
}

} // namespace photofinish
