#include "tournaments/RoadRaceCategories.h"

#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"

#include <QFileInfo>

namespace tournaments {

std::optional<QString> readCategoryFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return QString();
    auto text = platform::readTextFile(path);
    if (!text)
        return std::nullopt;
    // Every line break as the entries window reads it ("\r\n", "\r" or "\n").
    text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text->replace(u'\r', u'\n');
    return text;
}

bool writeCategoryFile(const QString& path, const QString& text, QString* why)
{
    return platform::writeTextFile(path, text, platform::LineEnding::CrLf, why);
}

} // namespace tournaments
