#include "athletes/LicenceBulkUpdate.h"

#include "shell/ColumnCaptions.h"
#include "shell/Translation.h"

#include "athletes/AthletePhotos.h"
#include "athletes/AthleteRecord.h"
#include "athletes/FieldRules.h"
#include "athletes/LicenceService.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/KeyedChange.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpRequest.h"
#include "platform/seams/Seams.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace athletes {
namespace {

QString columnOf(int box)
{
    return box == kSexBox ? QStringLiteral("sexo") : boxColumn(box);
}

// The athlete's stored values, box -> text, the sex under kSexBox.
bool readAthlete(const QString& key, QHash<int, QString>& row, QString* error)
{
    QStringList columns;
    for (int box = 0; box < kBoxCount; ++box)
        columns << platform::quoteIdentifier(boxColumn(box));
    columns << QStringLiteral("sexo");
    QSqlQuery q(platform::Database::connection());
    if (!platform::prepare(q,
                           QStringLiteral("SELECT %1 FROM atleta WHERE id_atl = ?")
                               .arg(columns.join(QStringLiteral(", "))),
                           {key}, error))
        return false;
    if (!q.exec() || !q.next()) {
        *error = q.lastError().isValid() ? platform::refusalOf(q)
                                         : QStringLiteral("el atleta ya no existe");
        return false;
    }
    for (int box = 0; box < kBoxCount; ++box)
        row.insert(box, q.value(box).toString());
    row.insert(kSexBox, q.value(kBoxCount).toString());
    return true;
}

// The first box of `values` whose value, its case rule applied, is over its column's
// stored bound, and why; in box order, so that an answer with several values over names
// the same one each time.
std::optional<std::pair<int, QString>> firstOverBound(const QHash<int, QString>& values)
{
    QList<int> boxes = values.keys();
    std::sort(boxes.begin(), boxes.end());
    for (const int box : boxes)
        if (auto why = shell::overStoredBound(QStringLiteral("atleta"), columnOf(box),
                                              applyCaseRule(box, values.value(box))))
            return std::pair(box, *why);
    return std::nullopt;
}

} // namespace

std::optional<QString> recoveredOverBound(const QHash<int, QString>& values)
{
    if (const auto over = firstOverBound(values))
        return over->second;
    return std::nullopt;
}

std::optional<QString> storeRecoveredAthlete(const QString& key, const QHash<int, QString>& values,
                                             const QDate& today)
{
    if (auto why = recoveredOverBound(values))
        return why;
    QString problem;
    const bool stored = platform::inKeyedTransaction(
        {key}, shell::Rut_Traducir_Texto(QString::fromUtf8("la clave del atleta está vacía")),
        [&](QString* error) {
            QHash<int, QString> row;
            if (!readAthlete(key, row, error))
                return false;
            QStringList assignments;
            QVariantList params;
            for (auto it = values.begin(); it != values.end(); ++it) {
                const QString value = applyCaseRule(it.key(), it.value());
                row.insert(it.key(), value);
                assignments << platform::quoteIdentifier(columnOf(it.key())) +
                                   QStringLiteral(" = ?");
                params << value;
            }
            if (const auto bad = athleteProblem(row, today)) {
                *error = shell::Rut_Traducir_Texto(bad->message);
                return false;
            }
            return platform::execSqlOneRow(QStringLiteral("UPDATE atleta SET %1 WHERE id_atl = ?")
                                               .arg(assignments.join(QStringLiteral(", "))),
                                           params << key, error);
        },
        &problem);
    if (stored)
        return std::nullopt;
    return problem;
}

LicenceBulkUpdate::LicenceBulkUpdate(QList<Athlete> athletes, QObject* parent)
    : QObject(parent), m_athletes(std::move(athletes))
{
}

void LicenceBulkUpdate::start()
{
    m_next = 0;
    m_notUpdated = 0;
    m_unreached = 0;
    m_firstNotUpdated = {};
    m_running = true;
    askNext();
}

void LicenceBulkUpdate::stop()
{
    if (!m_running)
        return;
    if (m_call)
        m_call->cancel();
    finish(true);
}

void LicenceBulkUpdate::askNext()
{
    if (m_next >= total()) {
        finish(false);
        return;
    }
    // The response whole, not only its text: its HTTP status tells why a page that is no
    // answer came.
    m_call = new platform::HttpRequest(licenceRecoverUrl(m_athletes[m_next].document),
                                       licenceHttpOptions(), this);
    connect(m_call, &platform::HttpRequest::finished, this, &LicenceBulkUpdate::answered);
}

void LicenceBulkUpdate::answered(const platform::HttpResponse& response)
{
    const std::optional<QString> answer = licenceAnswer(response);
    if (!answer)
        ++m_unreached;
    const RecoveredAthlete recovered = parseRecoveredAthlete(answer);
    if (!recovered.ok) {
        // A page of an HTTP error (the address moved or mistyped) words nothing itself: its
        // status says more than that the service refused this athlete.
        const bool unworded =
            recovered.message == kRefusedNoMessage || recovered.message == kEmptyAnswer;
        athleteDone(answer && response.status >= 400 && unworded
                        ? shell::Rut_Traducir_Con(kHttpRefused, {QString::number(response.status)})
                        : shell::Rut_Traducir_Texto(recovered.message));
        return;
    }
    QHash<int, QString> values = recoveredBoxValues(recovered.fields);
    // Refused before his photo is fetched: nothing of this answer is stored.
    if (refusedOverBound(values))
        return;
    const QString photo = recovered.fields[kRecoveredPhotoField];
    const std::optional<QString> stored =
        photo.isEmpty() ? std::nullopt : photoNameFor(m_athletes[m_next].document, photo);
    if (!stored) {
        store(values, false);
        return;
    }
    m_call = downloadAthletePhotoLater(photo, *stored, this, [this, values](PhotoDownload) {
        store(values, true); // a failed download shows as the missing photo
    });
}

void LicenceBulkUpdate::store(QHash<int, QString> values, bool photoNamed)
{
    const Athlete& athlete = m_athletes[m_next];
    if (photoNamed) {
        const QString found = existingPhotoName(athlete.document);
        values.insert(BoxPhoto, found.isEmpty() ? kNoPhoto : found);
        if (refusedOverBound(values))
            return;
    }
    athleteDone(
        storeRecoveredAthlete(athlete.key, values, platform::seams::now().date()).value_or(""));
}

bool LicenceBulkUpdate::refusedOverBound(const QHash<int, QString>& values)
{
    const auto over = firstOverBound(values);
    if (!over)
        return false;
    athleteDone(over->second);
    return true;
}

void LicenceBulkUpdate::athleteDone(const QString& problem)
{
    const QString name = m_athletes[m_next].name;
    ++m_next;
    // Counted apart: the walk's ending names them, where each progress is soon replaced.
    if (!problem.isEmpty() && ++m_notUpdated == 1)
        m_firstNotUpdated = {name, problem};
    emit progress(m_next, total(),
                  problem.isEmpty() ? problem : name + QStringLiteral(": ") + problem);
    if (m_running)
        askNext();
}

shell::FilledText LicenceBulkUpdate::ending(bool stopped) const
{
    if (done() > 0 && m_unreached == done())
        return {kBulkUnreached};
    const QStringList counts{QString::number(done()), QString::number(total())};
    if (m_notUpdated == 0)
        return stopped ? shell::FilledText(kBulkStopped, counts) : shell::FilledText(kBulkDone);
    const QStringList first{m_firstNotUpdated.first, m_firstNotUpdated.second};
    if (m_notUpdated == done())
        return stopped ? shell::FilledText(kBulkStoppedNoneUpdated, counts + first)
                       : shell::FilledText(kBulkNoneUpdated, first);
    const QString notUpdated = QString::number(m_notUpdated);
    return stopped
               ? shell::FilledText(kBulkStoppedNotUpdated, counts + QStringList{notUpdated} + first)
               : shell::FilledText(kBulkNotUpdated,
                                   QStringList{notUpdated, QString::number(total())} + first);
}

void LicenceBulkUpdate::finish(bool stopped)
{
    m_running = false;
    emit finished(stopped);
}

} // namespace athletes
