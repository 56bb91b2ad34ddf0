#include "maintenance/DatabaseArchive.h"

#include "platform/Files.h"
#include "shell/ModuleState.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

namespace maintenance {
namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

QString zipError(zip_t* archive)
{
    return QString::fromUtf8(zip_strerror(archive));
}

} // namespace

bool writeZipArchive(const QString& archive, const QList<std::pair<QString, QString>>& files,
                     QString* error)
{
    if (files.isEmpty()) {
        setError(error, QStringLiteral("no file to pack"));
        return false;
    }
    for (const auto& [path, name] : files) {
        const QFileInfo file(path);
        if (!file.isFile() || !file.isReadable()) {
            setError(error, path + QStringLiteral(": cannot be read"));
            return false;
        }
    }
    int code = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) {
        zip_error_t failure;
        zip_error_init_with_code(&failure, code);
        setError(error,
                 archive + QStringLiteral(": ") + QString::fromUtf8(zip_error_strerror(&failure)));
        zip_error_fini(&failure);
        return false;
    }
    for (const auto& [path, name] : files) {
        zip_source_t* source = zip_source_file(zip, QFile::encodeName(path).constData(), 0, 0);
        if (!source || zip_file_add(zip, name.toUtf8().constData(), source,
                                    ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            setError(error, path + QStringLiteral(": ") + zipError(zip));
            if (source)
                zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    // The archive is written, into a temporary file renamed over it, only here.
    if (zip_close(zip) < 0) {
        setError(error, archive + QStringLiteral(": ") + zipError(zip));
        zip_discard(zip);
        return false;
    }
    return true;
}

bool Rut_crear_zip(QString* error)
{
    const QString database = shell::dataFile(platform::files::kWebCopy);
    if (!QFileInfo(database).isFile()) {
        setError(error, QStringLiteral("there is no web copy: ") + database);
        return false;
    }
    return writeZipArchive(shell::dataFile(platform::files::kWebArchive),
                           {{database, QFileInfo(database).fileName()}}, error);
}

} // namespace maintenance
