#pragma once

#include "platform/net/HttpGet.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

namespace platform {
class HttpRequest;
}

namespace athletes {

// Client of the athletes' federation licence service: HTTP GET on "licencias/api.php"
// of the address in the setting "licencias/url", answers of fields separated by "|".

// Texts the features show.
extern const QString kNoConnection;     // "no hay conexión a Internet"
extern const QString kNotConfigured;    // the setting is empty
extern const QString kNotChecked;       // the setting is empty: licences are not checked
extern const QString kEmptyAnswer;      // the service answered nothing
extern const QString kIncompleteAnswer; // a good answer with fields missing
extern const QString kRefusedNoMessage; // a refusal without its message
extern const QString kOnlyArgentina;    // "Solo disponible para Argentina"
extern const QString kUpdatedFromLicence;
extern const QString kPhotoNotAccepted;
extern const QString kBulkDone;
extern const QString kBulkUnreached; // no question of the walk reached the service
extern const QString kAsking;      // while a request is under way
extern const QString kBulkStopped; // "%1" athletes of "%2" were processed
// The walk's endings when athletes were left as they were: "%1" of "%2" not updated, or
// none; stopped, after "%1" of "%2", with "%3" not updated, or none; then the first of them
// and why.
extern const QString kBulkNotUpdated;
extern const QString kBulkNoneUpdated;
extern const QString kBulkStoppedNotUpdated;
extern const QString kBulkStoppedNoneUpdated;
// A page of HTTP error "%1" came where an answer was asked for.
extern const QString kHttpRefused;
extern const QString kBulkCaption;     // the menu that starts the bulk update
extern const QString kBulkStopCaption; // the same menu while the update runs: it stops it
extern const QString kBulkProgress;    // on the status line: "%1" of "%2" done

// The variables through which every window asks for a licence status: the caller sets
// Dni_Consulta, calls a status routine and reads Resp_Licencia right after.
struct LicenceVariables {
    QString Dni_Consulta;
    QString Resp_Licencia;
};
LicenceVariables& licence();

// The time-outs of every request to the service.
platform::HttpOptions& licenceHttpOptions();

bool licenceServiceConfigured();
// "licencias/api.php?accion=<action>&dni=<document>[&sigla_torneo=<code>]" on the
// service's address, every value URL-encoded.
QUrl licenceApiUrl(const QString& action, const QString& document,
                   const std::optional<QString>& tournamentCode = std::nullopt);
QUrl licencePhotoUrl(const QString& fileName);
// The three questions, on the document number asked about.
QUrl licenceStatusUrl(const QString& document); // for the current tournament
QUrl licenceInfoUrl(const QString& document);
QUrl licenceRecoverUrl(const QString& document);

// The answer text of a response, or nothing when the service could not be reached.
std::optional<QString> licenceAnswer(const platform::HttpResponse& response);
// Asks and waits: for code that is not a window (the window's calls use the form below).
std::optional<QString> askLicenceService(const QUrl& url);
// Asks beside the event loop: `done` gets the answer on the caller's thread. Cancelling
// the returned request (or deleting `context`) stops it, and `done` is then not called.
platform::HttpRequest* askLicenceServiceLater(const QUrl& url, QObject* context,
                                              std::function<void(std::optional<QString>)> done);

// Reduction of a status answer: the message of a refusal ("falla|message"), otherwise
// the whole answer. No connection, an empty answer and a refusal without message give
// their own texts, so a call never leaves an earlier answer standing.
QString reduceStatusAnswer(const std::optional<QString>& answer);
// The same for "estado_licencia_info": a good answer must bring all five fields.
QString reduceInfoAnswer(const std::optional<QString>& answer);

// Licence status for the current tournament of Dni_Consulta, into Resp_Licencia.
void Rut_Estado_Licencia();
// Team codes of Dni_Consulta ("ok|club|asociacion|fedpro|fednac"), into Resp_Licencia.
void Rut_Info_Licencia();

// The answer of "recuperar_atleta": good only when it is "cargar_info" and its 23 fields.
struct RecoveredAthlete {
    bool ok = false;
    QString message; // what to show when not ok
    QStringList fields;
};
RecoveredAthlete parseRecoveredAthlete(const std::optional<QString>& answer);

// The boxes of the athletes window a good answer fills (box -> value; the sex under
// kSexBox), the photo excepted: the name in proper case, the country also as national
// federation.
QHash<int, QString> recoveredBoxValues(const QStringList& fields);
inline constexpr int kRecoveredPhotoField = 23;

enum class PhotoDownload { Saved, NameRefused, Failed };
// Fetches the photo the service names `fileName` into the photos folder as `storedName`
// (photoNameFor), beside the event loop. Both must be plain picture file names (nothing is
// asked, and `done` is not called, otherwise); the file is written only when what came
// decodes as a picture.
platform::HttpRequest* downloadAthletePhotoLater(const QString& fileName, const QString& storedName,
                                                 QObject* context,
                                                 std::function<void(PhotoDownload)> done);
// Writes a downloaded photo as `fileName` of the folder: only a picture, and only whole.
PhotoDownload storeDownloadedPhoto(const QString& fileName, const platform::HttpResponse& response);

} // namespace athletes
