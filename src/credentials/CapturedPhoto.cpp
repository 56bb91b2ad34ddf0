#include "credentials/CapturedPhoto.h"

#include "athletes/AthletePhotos.h"
#include "platform/Files.h"
#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace credentials {

CaptureOutcome saveCapturedPhoto(const QString& document, const QImage& picture)
{
    const QString number = document.trimmed();
    if (number.isEmpty())
        return {false,
                {},
                QString::fromUtf8("La foto se guarda con el Nº de Documento del atleta y está "
                                  "vacío. No se guardó la foto.")};
    if (!athletes::isPlainFileName(number))
        return {false,
                {},
                {QString::fromUtf8("El Nº de Documento \"%1\" no puede ser el nombre de un "
                                   "archivo. No se guardó la foto."),
                 {number}}};
    if (picture.isNull())
        return {false,
                {},
                QString::fromUtf8("Todavía no llegó ninguna imagen de la cámara. No se guardó "
                                  "la foto.")};

    const QString name = number + QStringLiteral(".jpg");
    const auto notSaved = [&name](const QString& why) {
        return CaptureOutcome{
            false,
            {},
            {QString::fromUtf8("No se pudo guardar la foto %1 en la carpeta %2: %3"),
             {name, platform::files::kAthletePhotos, why}}};
    };
    QByteArray jpeg;
    QBuffer encoded(&jpeg);
    encoded.open(QIODevice::WriteOnly);
    QImageWriter writer(&encoded, "JPG");
    writer.setQuality(90);
    if (!writer.write(picture.convertToFormat(QImage::Format_RGB32)))
        return notSaved(writer.errorString());
    if (const std::optional<QString> refused = platform::files::makeFolder(athletes::photoFolder()))
        return notSaved(*refused);
    // Written beside and then put in place: a failure leaves the earlier photo whole.
    if (const int failure = platform::writeFileWhole(athletes::photoPath(name), jpeg))
        return notSaved(platform::writeFault(failure));

    for (const char* other : {".png", ".gif"}) {
        QFile older(athletes::photoPath(number + QLatin1String(other)));
        if (older.exists() && !older.remove())
            return {false,
                    {},
                    {QString::fromUtf8("Se guardó la foto %1 pero no se pudo quitar %2 (se "
                                       "mostraría en su lugar): %3"),
                     {name, number + QLatin1String(other), older.errorString()}}};
    }
    return {true, name, {}};
}

} // namespace credentials
