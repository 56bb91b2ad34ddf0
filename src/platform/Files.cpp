#include "platform/Files.h"

#include <QDir>

namespace platform {

QString fixedFolder()
{
    QString root = qEnvironmentVariable("VELMAROK_ROOT");
    if (root.isEmpty())
        root = QDir::homePath() + QStringLiteral("/Velmarok");
    if (!root.endsWith(u'/'))
        root += u'/';
    return root;
}

std::optional<QString> files::roadRaceCategoryFile(const QString& placeCode)
{
    if (placeCode.isEmpty() || placeCode == QLatin1String(".") ||
        placeCode.contains(QLatin1String("..")))
        return std::nullopt;
    for (QChar c : placeCode)
        if (c == u'/' || c == u'\\' || c == u'\'' || c == u'"' ||
            c.category() == QChar::Other_Control)
            return std::nullopt;
    return placeCode + QStringLiteral(".txt");
}

} // namespace platform
