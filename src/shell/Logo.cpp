#include "shell/Logo.h"

#include "platform/Files.h"
#include "shell/ModuleState.h"

#include <QFileInfo>
#include <QImageReader>

namespace shell {

QString usableLogo(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile() && QImageReader(path).canRead())
        return path;
    return dataFile(platform::files::kDefaultLogo);
}

QPixmap logoPicture(const QString& path, const QSize& size)
{
    const QPixmap picture(path);
    if (picture.isNull())
        return picture;
    return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace shell
