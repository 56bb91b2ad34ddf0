#include "photofinish/ResultSearch.h"

#include "photofinish/Folders.h"
#include "photofinish/ResultFile.h"
#include "platform/text/CaseFold.h"
#include "platform/text/TextFile.h"

#include <QDir>

namespace photofinish {

std::optional<QString> headerDescription(const QString& header)
{
    const QStringList fields = lineFields(header);
    if (fields.size() < 4)
        return std::nullopt;
    return fields[3].trimmed();
}

bool describesHeat(const QString& header, const QString& description)
{
    const std::optional<QString> described = headerDescription(header);
    return described && platform::foldEquals(*described, description);
}

std::optional<QString> findResultFile(const QString& folder, const QString& extension,
                                      const QString& description)
{
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    QStringList names = dir.entryList({u'*' + extension}, QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end());
    for (const QString& name : names) {
        const QString path = inFolder(folder, name);
        // The first line alone, however large the file: a file of another kind, or one
        // without line breaks, costs no more than a header.
        const std::optional<QString> header =
            platform::readFirstLine(path, platform::LineBreaks::AnyBreak);
        if (header && headerDescription(*header) == description)
            return path;
    }
    return std::nullopt;
}

} // namespace photofinish
