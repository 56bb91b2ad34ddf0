#include "athletes/AthletePhotos.h"

#include "platform/Files.h"

#include "shell/ModuleState.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace athletes {
namespace {

// The extensions a photo is looked for with, the later one found winning.
const char* const kPhotoExtensions[] = {".jpg", ".png", ".gif"};

} // namespace

bool isNoPhoto(const QString& photo)
{
    return photo.compare(kNoPhoto, Qt::CaseInsensitive) == 0;
}

QString photoFolder()
{
    return shell::dataFile(platform::files::kAthletePhotos);
}

QString photoPath(const QString& fileName)
{
    return photoFolder() + u'/' + fileName;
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

std::optional<QString> photoNameFor(const QString& document, const QString& name)
{
    if (!isPlainFileName(document) || !isPlainFileName(name) || !name.startsWith(document))
        return std::nullopt;
    QString ending = name.mid(document.size()).toLower();
    if (ending == u".jpeg")
        ending = QStringLiteral(".jpg");
    for (const char* ext : kPhotoExtensions)
        if (ending == QLatin1String(ext))
            return document + ending;
    return std::nullopt;
}

QString existingPhotoName(const QString& document)
{
    if (!isPlainFileName(document))
        return {};
    QString found;
    for (const char* ext : kPhotoExtensions) {
        const QString name = document + QLatin1String(ext);
        if (QFileInfo(photoPath(name)).isFile())
            found = name;
    }
    return found;
}

std::optional<QString> photoFolderName(const QString& photo)
{
    const QString name = QString(photo).replace(u'\\', u'/');
    if (name.startsWith(u'/') || name.contains(u':'))
        return std::nullopt;
    for (const QChar c : name)
        if (c.unicode() < 0x20)
            return std::nullopt;
    QStringList parts;
    for (const QString& part : name.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u"..")
            return std::nullopt;
        if (part != u".")
            parts << part;
    }
    if (parts.isEmpty())
        return std::nullopt;
    return parts.join(u'/');
}

QString existingPhotoFile(const QString& photo)
{
    const std::optional<QString> name = photoFolderName(photo);
    if (!name)
        return {};
    const QString path = photoPath(*name);
    return QFileInfo(path).isFile() ? path : QString();
}

PhotoSearch searchPhoto(const QString& document, const QString& photo)
{
    QString name = photo;
    if (const QString byDocument = existingPhotoName(document); !byDocument.isEmpty())
        name = byDocument;
    if (isNoPhoto(name))
        return {PhotoSearch::NoPhoto, name, {}};
    const QString file = existingPhotoFile(name);
    if (file.isEmpty())
        return {PhotoSearch::Missing, kNoPhoto, {}};
    return {PhotoSearch::Found, name, file};
}

std::optional<QString> chosenPhotoName(const QString& chosenPath)
{
    // Both as the disk resolves them when it can, so that a base folder reached through
    // a link still contains its photos.
    const auto resolved = [](const QString& path) {
        const QString real = QFileInfo(path).canonicalFilePath();
        return real.isEmpty() ? QDir::cleanPath(path) : real;
    };
    const QString folder = resolved(photoFolder());
    const QString chosen = resolved(QDir::fromNativeSeparators(chosenPath));
    if (!chosen.startsWith(folder + u'/'))
        return std::nullopt;
    return photoFolderName(chosen.mid(folder.size() + 1));
}

namespace {

QImage readPicture(const QString& file, std::optional<QSize> bound, int* error)
{
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QSize size = bound ? reader.size() : QSize();
    const bool larger =
        size.isValid() && (size.width() > bound->width() || size.height() > bound->height());
    if (larger)
        reader.setScaledSize(size.scaled(*bound, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (error)
        *error = picture.isNull() ? static_cast<int>(reader.error()) : 0;
    // A reader that could not tell the size beforehand gave the picture whole.
    if (bound && !picture.isNull() &&
        (picture.width() > bound->width() || picture.height() > bound->height()))
        picture = picture.scaled(*bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace

QImage readPhoto(const QString& file, int* error)
{
    return readPicture(file, std::nullopt, error);
}

QImage readPhotoWithin(const QString& file, QSize bound, int* error)
{
    return readPicture(file, bound, error);
}

} // namespace athletes
