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

} // namespace platform
