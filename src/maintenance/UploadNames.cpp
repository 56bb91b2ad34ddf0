/*
 * Builds the remote paths and published names of files bound for the results site. Each path is
 * put together as a list of folder names and passed through checked(), so a caller gets either a
 * list of plain names or nothing at all.
 */
#include "maintenance/UploadNames.h"

#include "platform/Files.h"

#include <QFileInfo>

namespace maintenance {
namespace {

const QString kSiteRoot = QStringLiteral("public_html");
const QString kTournaments = QStringLiteral("torneos_dinamicos");

// One bad name refuses the whole path: nothing is dropped or mended, since a path short of a
// folder would lead elsewhere.
std::optional<QStringList> checked(const QStringList& path)
{
    for (const QString& name : path)
        if (!platform::files::isPlainName(name))
            return std::nullopt;
    return path;
}

} // namespace

bool isPictureName(const QString& fileName)
{
    return fileName.contains(QLatin1String("JPG"), Qt::CaseInsensitive);
}

std::optional<QStringList> tournamentUploadPath(const QString& fileName, const QString& placeCode)
{
    // Trimmed for this test only; the code itself goes into the path with the spaces it came with.
    if (placeCode.trimmed().isEmpty())
        return std::nullopt;
    if (isPictureName(fileName))
        return checked({kSiteRoot, kTournaments, QStringLiteral("usuarios"), placeCode,
                        QStringLiteral("imagenes"), fileName});
    return checked({kSiteRoot, kTournaments, QStringLiteral("Usuarios"), placeCode, fileName});
}

std::optional<QStringList> resultsFileUploadPath(const QString& name)
{
    return checked({kSiteRoot, kTournaments, QStringLiteral("usuarios"),
                    QStringLiteral("resultadosgenerales"), name});
}

std::optional<QStringList> scheduleFileUploadPath(const QString& name)
{
    return checked({kSiteRoot, kTournaments, QStringLiteral("usuarios"),
                    QStringLiteral("ProgramasHorarios"), name});
}

QString fileExtension(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix();
    // suffix() gives what follows the last dot, so "lista.tar.gz" yields ".gz"; without one, no
    // lone dot is added.
    return suffix.isEmpty() ? QString() : u'.' + suffix;
}

std::optional<QString> publishedFileName(const QString& country, const QString& placeCode,
                                         const QString& pickedFile)
{
    const QString name = country.trimmed() + u'_' + placeCode.trimmed() + fileExtension(pickedFile);
    if (!platform::files::isPlainName(name))
        return std::nullopt;
    return name;
}

} // namespace maintenance
