#include "athletes/LicenceService.h"

#include "athletes/AthletePhotos.h"
#include "athletes/AthleteRecord.h"
#include "athletes/FieldRules.h"
#include "platform/WholeWrite.h"
#include "platform/net/HttpRequest.h"
#include "platform/text/TextFile.h"
#include "shell/FormMenState.h"
#include "shell/Settings.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace athletes {

const QString kNoConnection = QString::fromUtf8("no hay conexión a Internet");
const QString kNotConfigured = QString::fromUtf8("El servicio de licencias no está configurado");
const QString kNotChecked =
    QString::fromUtf8("Licencias no verificadas: el servicio de licencias no está configurado");
const QString kEmptyAnswer = QString::fromUtf8("El servicio de licencias no envió respuesta");
const QString kIncompleteAnswer =
    QString::fromUtf8("La respuesta del servicio de licencias está incompleta");
const QString kRefusedNoMessage = QString::fromUtf8("El servicio de licencias rechazó la consulta");
const QString kOnlyArgentina = QStringLiteral("Solo disponible para Argentina");
const QString kUpdatedFromLicence = QString::fromUtf8("Información actualizada desde Licencias");
const QString kPhotoNotAccepted =
    QString::fromUtf8("Información actualizada desde Licencias; la foto recibida no es válida");
const QString kBulkDone = QStringLiteral("Los datos ha sido procesados");
const QString kBulkUnreached = QString::fromUtf8(
    "No se pudo conectar con el servicio de licencias; no se cambió ningún atleta");
const QString kAsking = QStringLiteral("Consultando Licencias ...");
const QString kBulkStopped = QStringLiteral("Detenido: %1 de %2 atletas procesados");
const QString kBulkNotUpdated =
    QStringLiteral("Atletas sin actualizar: %1 de %2; el primero: %3 (%4)");
const QString kBulkNoneUpdated =
    QString::fromUtf8("No se actualizó ningún atleta; el primero: %1 (%2)");
const QString kBulkStoppedNotUpdated = QStringLiteral(
    "Detenido: %1 de %2 atletas procesados; sin actualizar: %3; el primero: %4 (%5)");
const QString kBulkStoppedNoneUpdated = QString::fromUtf8(
    "Detenido: %1 de %2 atletas procesados; no se actualizó ninguno; el primero: %3 (%4)");
const QString kHttpRefused =
    QString::fromUtf8("El servicio de licencias respondió con el error HTTP %1");
const QString kBulkCaption = QStringLiteral("Obtener info. Licencias");
const QString kBulkStopCaption = QStringLiteral("Detener info. Licencias");
const QString kBulkProgress = QStringLiteral("Obteniendo info. Licencias: %1 de %2");

LicenceVariables& licence()
{
    static LicenceVariables v;
    return v;
}

platform::HttpOptions& licenceHttpOptions()
{
    static platform::HttpOptions options;
    return options;
}

namespace {

QString serviceAddress()
{
    QString base = shell::setting(QStringLiteral("licencias/url")).toString().trimmed();
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    return base;
}

QString encoded(const QString& value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

bool licenceServiceConfigured()
{
    return !serviceAddress().isEmpty();
}

QUrl licenceApiUrl(const QString& action, const QString& document,
                   const std::optional<QString>& tournamentCode)
{
    QString query =
        QStringLiteral("accion=") + encoded(action) + QStringLiteral("&dni=") + encoded(document);
    if (tournamentCode)
        query += QStringLiteral("&sigla_torneo=") + encoded(*tournamentCode);
    QUrl url(serviceAddress() + QStringLiteral("licencias/api.php"));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QUrl licencePhotoUrl(const QString& fileName)
{
    return QUrl(serviceAddress() + QStringLiteral("licencias/images/atleta/") + encoded(fileName),
                QUrl::StrictMode);
}

QUrl licenceStatusUrl(const QString& document)
{
    return licenceApiUrl(QStringLiteral("estado_licencia"), document,
                         shell::FormMen().sigla_torneo_actual);
}

QUrl licenceInfoUrl(const QString& document)
{
    return licenceApiUrl(QStringLiteral("estado_licencia_info"), document);
}

QUrl licenceRecoverUrl(const QString& document)
{
    return licenceApiUrl(QStringLiteral("recuperar_atleta"), document);
}

std::optional<QString> licenceAnswer(const platform::HttpResponse& response)
{
    if (!response.answered)
        return std::nullopt;
    return platform::decodeText(response.body);
}

std::optional<QString> askLicenceService(const QUrl& url)
{
    return licenceAnswer(platform::httpGet(url, licenceHttpOptions()));
}

platform::HttpRequest* askLicenceServiceLater(const QUrl& url, QObject* context,
                                              std::function<void(std::optional<QString>)> done)
{
    auto* request = new platform::HttpRequest(url, licenceHttpOptions(), context);
    QObject::connect(request, &platform::HttpRequest::finished, context,
                     [done = std::move(done)](const platform::HttpResponse& response) {
                         done(licenceAnswer(response));
                     });
    return request;
}

QString reduceStatusAnswer(const std::optional<QString>& answer)
{
    if (!answer)
        return kNoConnection;
    if (answer->isEmpty())
        return kEmptyAnswer;
    const QStringList fields = answer->split(u'|');
    if (fields[0] == u"falla")
        return fields.size() > 1 && !fields[1].isEmpty() ? fields[1] : kRefusedNoMessage;
    return *answer;
}

QString reduceInfoAnswer(const std::optional<QString>& answer)
{
    if (answer && answer->split(u'|')[0] == u"ok" && answer->split(u'|').size() != 5)
        return kIncompleteAnswer;
    return reduceStatusAnswer(answer);
}

void Rut_Estado_Licencia()
{
    LicenceVariables& v = licence();
    v.Resp_Licencia.clear();
    if (!licenceServiceConfigured()) {
        v.Resp_Licencia = kNotConfigured;
        return;
    }
    v.Resp_Licencia = reduceStatusAnswer(askLicenceService(licenceStatusUrl(v.Dni_Consulta)));
}

void Rut_Info_Licencia()
{
    LicenceVariables& v = licence();
    v.Resp_Licencia.clear();
    if (!licenceServiceConfigured()) {
        v.Resp_Licencia = kNotConfigured;
        return;
    }
    v.Resp_Licencia = reduceInfoAnswer(askLicenceService(licenceInfoUrl(v.Dni_Consulta)));
}

RecoveredAthlete parseRecoveredAthlete(const std::optional<QString>& answer)
{
    RecoveredAthlete out;
    if (!answer) {
        out.message = kNoConnection;
        return out;
    }
    if (answer->isEmpty()) {
        out.message = kEmptyAnswer;
        return out;
    }
    const QStringList fields = answer->split(u'|');
    if (fields[0] != u"cargar_info") {
        out.message = fields.size() > 1 && !fields[1].isEmpty() ? fields[1] : kRefusedNoMessage;
        return out;
    }
    if (fields.size() != kRecoveredPhotoField + 1) {
        out.message = kIncompleteAnswer;
        return out;
    }
    out.ok = true;
    out.fields = fields;
    return out;
}

QHash<int, QString> recoveredBoxValues(const QStringList& fields)
{
    // Field k of the answer goes into box kFieldBox[k] (0: handled apart or not a box).
    static const int kFieldBox[kRecoveredPhotoField] = {0,
                                                        BoxName,
                                                        kSexBox,
                                                        BoxDay,
                                                        BoxMonth,
                                                        BoxYear,
                                                        BoxCountry,
                                                        BoxDocumentType,
                                                        BoxClub,
                                                        BoxAssociation,
                                                        BoxProvincialFederation,
                                                        BoxAddress,
                                                        BoxPhone,
                                                        BoxEmail,
                                                        BoxLocality,
                                                        BoxPostalCode,
                                                        BoxProvince,
                                                        BoxBirthPlace,
                                                        BoxShoe,
                                                        BoxBody,
                                                        BoxTracksuit,
                                                        BoxHeight,
                                                        BoxWeight};
    QHash<int, QString> out;
    for (int k = 1; k < kRecoveredPhotoField && k < fields.size(); ++k)
        out.insert(kFieldBox[k], fields[k]);
    out.insert(BoxName, properCase(fields.value(1)));
    out.insert(BoxNationalFederation, fields.value(6));
    return out;
}

platform::HttpRequest* downloadAthletePhotoLater(const QString& fileName, const QString& storedName,
                                                 QObject* context,
                                                 std::function<void(PhotoDownload)> done)
{
    if (!isPictureFileName(fileName) || !isPictureFileName(storedName))
        return nullptr;
    auto* request =
        new platform::HttpRequest(licencePhotoUrl(fileName), licenceHttpOptions(), context);
    QObject::connect(request, &platform::HttpRequest::finished, context,
                     [storedName, done = std::move(done)](const platform::HttpResponse& response) {
                         done(storeDownloadedPhoto(storedName, response));
                     });
    return request;
}

PhotoDownload storeDownloadedPhoto(const QString& fileName, const platform::HttpResponse& r)
{
    if (!isPictureFileName(fileName))
        return PhotoDownload::NameRefused;
    if (!r.answered || r.status != 200 || r.body.isEmpty())
        return PhotoDownload::Failed;

    // Read as a picture where it came, and only then written whole over the earlier photo,
    // which a failure leaves as it was. A photo was always replaced, even one protected
    // from writing. Its kind is told by its bytes, not its name: services keep every
    // upload as ".jpg" whatever it is, and the program shows any picture it can read.
    QBuffer came;
    came.setData(r.body);
    came.open(QIODevice::ReadOnly);
    QImageReader reader(&came);
    if (reader.read().isNull())
        return PhotoDownload::Failed;
    const QString target = photoPath(fileName);
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (platform::writeFileWhole(target, r.body, platform::WholeFile::Protected::Replaced) != 0)
        return PhotoDownload::Failed;
    return PhotoDownload::Saved;
}

} // namespace athletes
