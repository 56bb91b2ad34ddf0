#include "athletes/AthletePhotos.h"

#include "platform/Files.h"

#include "shell/ModuleState.h"

#include <QFileInfo>

namespace athletes {
namespace {

// The extensions a photo is looked for with, the later one found winning.
const char* const kPhotoExtensions[] = {".jpg", ".png", ".gif"};

} // namespace

QString photoPath(const QString& fileName)
{
    return shell::dataFile(platform::files::kAthletePhotos + u'/' + fileName);
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name.startsWith(u'.'))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c == u':')
            return false;
    return true;
}

bool isPictureFileName(const QString& name)
{
    if (!isPlainFileName(name))
        return false;
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"png" || suffix == u"gif";
}

bool isPhotoNameFor(const QString& document, const QString& name)
{
    if (!isPlainFileName(document) || !isPlainFileName(name))
        return false;
    for (const char* ext : kPhotoExtensions)
        if (name == document + QLatin1String(ext))
            return true;
    return false;
}

QString existingPhotoName(const QString& document)
{
    QString found;
    for (const char* ext : kPhotoExtensions) {
        const QString name = document + QLatin1String(ext);
        if (isPlainFileName(name) && isPlainFileName(document) &&
            QFileInfo::exists(photoPath(name)))
            found = name;
    }
    return found;
}

} // namespace athletes
