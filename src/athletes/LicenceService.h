#pragma once

#include "platform/net/HttpGet.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace athletes {

// Client of the athletes' federation licence service: HTTP GET on "licencias/api.php"
// of the address in the setting "licencias/url", answers of fields separated by "|".

// Texts the features show.
extern const QString kNoConnection;     // "no hay conexión a Internet"
extern const QString kNotConfigured;    // the setting is empty
extern const QString kEmptyAnswer;      // the service answered nothing
extern const QString kIncompleteAnswer; // a good answer with fields missing
extern const QString kRefusedNoMessage; // a refusal without its message
extern const QString kOnlyArgentina;    // "Solo disponible para Argentina"
extern const QString kUpdatedFromLicence;
extern const QString kPhotoNotAccepted;
extern const QString kBulkDone;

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

// The answer text, or nothing when the service could not be reached.
std::optional<QString> askLicenceService(const QUrl& url);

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
// Fetches a photo named by the service into the photos folder. The name must be a plain
// picture file name; the file is written only when what came decodes as a picture.
PhotoDownload downloadAthletePhoto(const QString& fileName);

} // namespace athletes
