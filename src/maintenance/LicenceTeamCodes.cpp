/*
 * Walks a list of athletes, asks the licence service about each document number and writes the
 * four team codes it answers into `atleta`. Two entry points feed the same TeamCodeImport: one
 * selects by provincial federation and reports on the FormMen window, the other takes the current
 * tournament's roster and reports on the status line. Control goes round from askNext to answered,
 * which stores the codes, emits athleteDone and calls askNext again, until the list ends and
 * finished is emitted. The list is read once, before the walk starts.
 */
#include "maintenance/LicenceTeamCodes.h"

#include "athletes/LicenceService.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/KeyedChange.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpRequest.h"
#include "shell/ColumnCaptions.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "spreadsheets/TournamentRoster.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace maintenance {

const QString kEnterProvincialFederation = QString::fromUtf8("Ingrese la Federación Provincial");
const QString kAthletesProcessed = QStringLiteral("Atletas Procesados");

namespace {

bool hasDocument(const QString& document)
{
    return !document.trimmed().isEmpty();
}

// The athlete's columns of the four codes, in the answer's order.
const QString kCodeColumns[4] = {QStringLiteral("Club"), QStringLiteral("asociacion"),
                                 QStringLiteral("federacionpro"), QStringLiteral("federacionnac")};

QString unreadableRegister(const QString& why)
{
    return QString::fromUtf8("No se pudieron leer los atletas: ") + why;
}

} // namespace

shell::FilledText federationProgress(int number, const QString& document, const QString& answer)
{
    // Only the part before the first bar is shown: "ok|A|B|C|D" appears as "ok", while a text
    // without bars, such as most refusal reasons, appears whole.
    return {QStringLiteral("%1 - Actualizando atleta DNI: %2: %3"),
            {QString::number(number), document, answer.section(u'|', 0, 0)}};
}

shell::FilledText tournamentProgress(int number, int total, const QString& document, bool updated)
{
    return {updated ? QStringLiteral("%1/%2 - Actualizando atleta DNI: %3: ok")
                    : QStringLiteral("%1/%2 - Actualizando atleta DNI: %3: Fallo "),
            {QString::number(number), QString::number(total), document}};
}

shell::FilledText federationSummary(int updated, int notUpdated)
{
    return {QStringLiteral("Datos Actualizados: %1 Sin Actualizar: %2"),
            {QString::number(updated), QString::number(notUpdated)}};
}

std::optional<QStringList> teamCodesOf(const QString& reducedAnswer)
{
    // "ok|A|B|C|D" gives A to D; "ok|A|B|C", or another first word, gives nothing. Empty parts are
    // kept by split, so "ok||||" passes as four empty codes, which then replace the stored ones.
    const QStringList fields = reducedAnswer.split(u'|');
    if (fields.size() != 5 || fields[0] != u"ok")
        return std::nullopt;
    return fields.mid(1);
}

// An empty list means that no athlete matches; nullopt means that the read failed, with the reason
// in `error`.
std::optional<QList<LicensedAthlete>> federationAthletes(const QString& federation, QString* error)
{
    QSqlQuery q(platform::Database::connection());
    q.setForwardOnly(true);
    QString why;
    // trim() leaves a Null a Null, which compares to nothing: no number, not asked.
    if (!platform::prepare(q,
                           QStringLiteral("SELECT id_atl, Num_dni FROM atleta "
                                          "WHERE trim(Num_dni) <> '' AND federacionpro = ? "
                                          "ORDER BY Num_dni, id_atl"),
                           {federation}, &why) ||
        !q.exec()) {
        // `why` is still empty when the statement was prepared but failed to run; the reason then
        // comes from the query itself.
        if (error)
            *error = why.isEmpty() ? platform::refusalOf(q) : why;
        return std::nullopt;
    }
    QList<LicensedAthlete> out;
    while (q.next())
        out.push_back({q.value(0).toString(), q.value(1).toString()});
    return out;
}

std::optional<QList<LicensedAthlete>> tournamentAthletes(const QString& idTor, QString* error)
{
    const auto roster =
        spreadsheets::tournamentRoster(idTor, spreadsheets::RosterOrder::Name, error);
    if (!roster)
        return std::nullopt;
    QList<LicensedAthlete> out;
    for (const spreadsheets::RosterAthlete& a : *roster)
        if (hasDocument(a.num_dni))
            out.push_back({a.id_atl, a.num_dni});
    return out;
}

// The count and the four lengths are checked before the transaction opens, so one code that is too
// long leaves all four columns as they were. `codes` must be in the order of kCodeColumns.
bool storeTeamCodes(const QString& key, const QStringList& codes, QString* error)
{
    if (codes.size() != 4) {
        if (error)
            *error = athletes::kIncompleteAnswer;
        return false;
    }
    for (int i = 0; i < 4; ++i)
        if (const auto why =
                shell::overStoredBound(QStringLiteral("atleta"), kCodeColumns[i], codes[i])) {
            if (error)
                *error = *why;
            return false;
        }
    return platform::inKeyedTransaction(
        {key}, QString::fromUtf8("la clave del atleta está vacía"),
        [&](QString* why) {
            // The values are bound by position: the columns here must keep the order of
            // kCodeColumns, with the key last.
            return platform::execSqlOneRow(
                QStringLiteral("UPDATE atleta SET Club = ?, asociacion = ?, federacionpro = ?, "
                               "federacionnac = ? WHERE id_atl = ?"),
                {codes[0], codes[1], codes[2], codes[3], key}, why);
        },
        error);
}

TeamCodeImport::TeamCodeImport(QList<LicensedAthlete> athletes, QObject* parent)
    : QObject(parent), m_athletes(std::move(athletes))
{
}

// Connect the signals before calling this: with an empty list, finished is emitted before start
// returns. The counters and the first refusal are reset, so the walk begins at the first athlete.
void TeamCodeImport::start()
{
    m_next = 0;
    m_updated = 0;
    m_firstRefusal.clear();
    askNext();
}

// One request is pending at a time, since the next is sent only once answered() has dealt with the
// last. That is why m_next alone tells which athlete an answer belongs to.
void TeamCodeImport::askNext()
{
    if (m_next >= total()) {
        emit finished(m_updated, total());
        return;
    }
    m_call = athletes::askLicenceServiceLater(
        athletes::licenceInfoUrl(m_athletes[m_next].document), this,
        [this](const std::optional<QString>& answer) { answered(answer); });
}

void TeamCodeImport::answered(const std::optional<QString>& answer)
{
    // The reference stays valid after m_next moves on, as the walk does not change its list.
    const LicensedAthlete& athlete = m_athletes[m_next];
    const QString reduced = athletes::reduceInfoAnswer(answer);
    const std::optional<QStringList> codes = teamCodesOf(reduced);
    // A good answer whose row cannot be written (a code longer than any writer stores, a
    // refusal of the database) counts as not updated, and the reason stands for the answer.
    QString refusal;
    const bool updated = codes && storeTeamCodes(athlete.key, *codes, &refusal);
    m_updated += updated ? 1 : 0;
    // Moved on before the signal, so that athleteDone carries a number counted from 1: the athlete
    // at index 0 is reported as 1.
    ++m_next;
    // Only the first failed write is kept, for the closing notice. An answer without codes does
    // not count here; it shows only in the progress line.
    if (codes && !updated && m_firstRefusal.isEmpty())
        m_firstRefusal =
            shell::Rut_Traducir_Con(QStringLiteral("DNI %1: %2"), {athlete.document, refusal});
    emit athleteDone(m_next, athlete.document, codes && !updated ? refusal : reduced, updated);
    // Stays last: after the final athlete this call emits finished, whose handlers dispose of the
    // walk.
    askNext();
}

void importTeamCodesOfFederation()
{
    shell::FormMenWindow* men = shell::FormMenWindow::loadedInstance();
    // Blocks a second import while one runs. The QPointer turns null when the walk is deleted,
    // after finishing or along with its parent window, and a new import can then start.
    static QPointer<TeamCodeImport> running;
    if (!men || running)
        return;
    const QString federation = men->TxtFedProv->text().trimmed();
    if (federation.isEmpty()) {
        men->setMen2(kEnterProvincialFederation);
        return;
    }
    if (!athletes::licenceServiceConfigured()) {
        men->setMen2(athletes::kNotConfigured);
        return;
    }
    QString error;
    const auto athletes = federationAthletes(federation, &error);
    if (!athletes) {
        shell::notice(unreadableRegister(error));
        return;
    }

    // As a child of the window, the walk is deleted with it, so it cannot outlive the controls its
    // handlers write to.
    auto* walk = new TeamCodeImport(*athletes, men);
    running = walk;
    men->cmdinfoatllic->setEnabled(false);
    QObject::connect(walk, &TeamCodeImport::athleteDone, men,
                     [men](int number, const QString& document, const QString& answer, bool) {
                         const shell::FilledText line =
                             federationProgress(number, document, answer);
                         men->setMen2Filled(line.key, line.values);
                     });
    QObject::connect(walk, &TeamCodeImport::finished, men, [men, walk](int updated, int total) {
        // The second number joins failed answers and failed writes: of 10 athletes with 7 stored,
        // the line says 7 and 3.
        const shell::FilledText line = federationSummary(updated, total - updated);
        men->setMen2Filled(line.key, line.values);
        men->cmdinfoatllic->setEnabled(true);
        // finished is emitted from inside the walk's own askNext, so deletion has to wait for the
        // event loop; a direct delete would destroy the object while its method is running.
        walk->deleteLater();
    });
    walk->start();
}

void importTeamCodesOfTournament()
{
    static QPointer<TeamCodeImport> running;
    if (running)
        return;
    if (!athletes::licenceServiceConfigured()) {
        shell::notice(athletes::kNotConfigured);
        return;
    }
    const tournaments::Tournament tournament = tournaments::currentTournament();
    QString error;
    const auto athletes =
        tournamentAthletes(tournament.exists ? tournament.id_tor : QString(), &error);
    if (!athletes) {
        shell::notice(unreadableRegister(error));
        return;
    }

    // The walk belongs to the tournament window: unloading it stops the walk.
    tournaments::FormTor& window = tournaments::formTor();
    QPushButton* button = window.cmd_update_datos_atletas;
    auto* walk = new TeamCodeImport(*athletes, &window);
    running = walk;
    button->setEnabled(false);
    // The walk is also the receiver, so both connections end with it. The total is captured
    // because athleteDone does not carry it.
    QObject::connect(
        walk, &TeamCodeImport::athleteDone, walk,
        [total = walk->total()](int number, const QString& document, const QString&, bool updated) {
            const shell::FilledText line = tournamentProgress(number, total, document, updated);
            shell::setStatusLineFilled(line.key, line.values);
        });
    QObject::connect(walk, &TeamCodeImport::finished, walk, [walk, button](int, int) {
        button->setEnabled(true);
        // The first refusal goes with the notice and is empty when no write failed. It is read
        // from the walk, so this comes before deleteLater.
        shell::notice(kAthletesProcessed, walk->firstRefusal());
        shell::setStatusLine(QString());
        walk->deleteLater();
    });
    walk->start();
}

} // namespace maintenance
