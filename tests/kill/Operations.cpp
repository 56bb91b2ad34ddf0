#include "Operations.h"

#include "CopiedFiles.h"
#include "Meeting.h"
#include "Programme.h"
#include "athletes/AthleteReferences.h"
#include "combined/CombinedTotals.h"
#include "history/MarksHistory.h"
#include "entries/BibNumbers.h"
#include "entries/EntriesGrid.h"
#include "entries/EntryCarry.h"
#include "entries/EntryDeletion.h"
#include "entries/EntryService.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "entries/HeatMove.h"
#include "entries/RelayTeams.h"
#include "entries/TeamMemberReplacement.h"
#include "heats/Advance.h"
#include "heats/CarriedPlaces.h"
#include "heats/Distribution.h"
#include "heats/Lanes.h"
#include "maintenance/Backups.h"
#include "maintenance/OrphanSweep.h"
#include "maintenance/ReceivedMerge.h"
#include "maintenance/SheetSynchronisation.h"
#include "maintenance/TitleCaseConversion.h"
#include "marks/ManualMarksStore.h"
#include "photofinish/ResultImport.h"
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/db/Transaction.h"
#include "results/AttemptRows.h"
#include "results/EventConditions.h"
#include "results/EventFlags.h"
#include "results/HeatRows.h"
#include "results/OrderAndPlace.h"
#include "results/RoundTiming.h"
#include "results/SubEventPoints.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"
#include "spreadsheets/FestivalMarks.h"
#include "tournaments/TeamCodes.h"
#include "tournaments/TournamentStore.h"

#include <QSqlError>
#include <QSqlQuery>

namespace killtest {
namespace {

using namespace meeting;
namespace prog = programme;

const QString kSyncedAddress = QStringLiteral("Calle Sincronizada 1");
constexpr int kSyncedNewAthletes = 100;

// Rows holding `key` in any of the athlete key columns.
qint64 athleteRows(const CheckedFile& f, const QString& key)
{
    qint64 n = 0;
    for (const athletes::KeyColumn& k : athletes::athleteKeyColumns())
        n += f.number(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                          .arg(platform::quoteIdentifier(k.table), k.column),
                      {key});
    return n;
}

qint64 rowsWhere(const CheckedFile& f, const QStringList& tables, const QString& where,
                 const QVariantList& params)
{
    qint64 n = 0;
    for (const QString& t : tables)
        n += f.number(QStringLiteral("SELECT count(*) FROM %1 WHERE %2")
                          .arg(platform::quoteIdentifier(t), where),
                      params);
    return n;
}

// A file beside the checked one, written by another program's connection.
QString besideDatabase(const QString& name)
{
    return QFileInfo(platform::Database::filePath()).absolutePath() + u'/' + name;
}

const QString kReceivedTournament = QStringLiteral("ARG-SFE-20/03/2026-Recibido");
constexpr int kReceivedAthletes = 3000;

// An exchange file from another installation: one tournament, its athletes and their
// entries in the hundred metres.
QByteArray receivedFileScript()
{
    const QByteArray t = kReceivedTournament.toUtf8();
    QByteArray script = "BEGIN;"
                        "CREATE TABLE torneo (id_tor TEXT, Nombre TEXT, Inicio TEXT, Fin TEXT, "
                        "Automatico TEXT, vivo TEXT);"
                        "CREATE TABLE atleta (id_atl TEXT, Nombre TEXT, Club TEXT, asociacion "
                        "TEXT, federacionpro TEXT, federacionnac TEXT);"
                        "CREATE TABLE velocidad_medio_fondo_fondo (id_pru TEXT, nombre TEXT);"
                        "CREATE TABLE velocidad_medio_fondo_fondo_tor_atl (id_pru TEXT, id_atl "
                        "TEXT, id_tor TEXT, marca TEXT);"
                        "INSERT INTO torneo VALUES ('" +
                        t +
                        "', 'Recibido', '20/03/2026', '20/03/2026', 'X', 'S');"
                        "INSERT INTO velocidad_medio_fondo_fondo VALUES ('" +
                        t + "-M-100-Final_A', '100');";
    for (int i = 0; i < kReceivedAthletes; ++i) {
        const QByteArray a = "REC-" + QByteArray::number(i);
        script += "INSERT INTO atleta VALUES ('" + a + "', 'Recibido " + a +
                  "', 'C', 'A', 'P', 'N');"
                  "INSERT INTO velocidad_medio_fondo_fondo_tor_atl VALUES ('" +
                  t + "-M-100-Final_A', '" + a + "', '" + t + "', '10.5');";
    }
    return script + "COMMIT;";
}

qint64 athleteRow(const CheckedFile& f, const QString& key)
{
    return f.number(QStringLiteral("SELECT count(*) FROM atleta WHERE id_atl = ?"), {key});
}

qint64 tournamentRow(const CheckedFile& f, const QString& key)
{
    return f.number(QStringLiteral("SELECT count(*) FROM torneo WHERE id_tor = ?"), {key});
}

qint64 entriesOf(const CheckedFile& f, const QString& tournament)
{
    return rowsWhere(f, tournaments::entryTables(), QStringLiteral("id_tor = ?"), {tournament});
}

qint64 eventsOf(const CheckedFile& f, const QString& tournament)
{
    const auto prefix = platform::keyPrefix(QStringLiteral("id_pru"), tournament);
    return rowsWhere(f, tournaments::eventTables(), prefix.sql, prefix.params);
}

qint64 clubRows(const CheckedFile& f, const QStringList& tables, const QString& column,
                const QString& code)
{
    return rowsWhere(f, tables, column + QStringLiteral(" = ?"), {code});
}

// Counts taken in pairs (rows under the old key, under the new; of one kind, of the other):
// each pair's first rows all turned into its second.
Counts moved(const Counts& before)
{
    Counts after;
    for (qsizetype i = 0; i + 1 < before.size(); i += 2)
        after << 0 << before[i] + before[i + 1];
    return after;
}

// The log's rows: every change of entries leaves one per row it adds or deletes.
qint64 logRows(const CheckedFile& f)
{
    return f.number(QStringLiteral("SELECT count(*) FROM Visor"));
}

// Rows of the programme's event `key` (a round's key, or its beginning with `prefix`).
qint64 keyRows(const CheckedFile& f, const QString& table, const QString& key,
               const QString& also = QStringLiteral("1"), const QVariantList& params = {})
{
    return rowsWhere(f, {table}, QStringLiteral("id_pru = ? AND ") + also,
                     QVariantList{key} + params);
}

qint64 prefixRows(const CheckedFile& f, const QStringList& tables, const QString& prefix,
                  const QString& also = QStringLiteral("1"), const QVariantList& params = {})
{
    const auto p = platform::keyPrefix(QStringLiteral("id_pru"), prefix);
    return rowsWhere(f, tables, p.sql + QStringLiteral(" AND ") + also, p.params + params);
}

qint64 programmeHas(const CheckedFile& f, const QString& line)
{
    return f.number(QStringLiteral("SELECT instr(Prueba_del_Torneo, ?) > 0 FROM torneo "
                                   "WHERE id_tor = ?"),
                    {line, prog::kKey});
}

// The entries of the athlete who runs every individual event of the first tournament that
// hold `value` (a carried code or bib), and all his entries there.
Counts carriedRows(const CheckedFile& f, const QString& value)
{
    const QVariantList who{kMovedAthlete, kTournaments[0]};
    return Counts{rowsWhere(f, entries::athleteEntryTables(),
                            QStringLiteral("id_atl = ? AND id_tor = ? AND ") + value, who),
                  rowsWhere(f, entries::athleteEntryTables(),
                            QStringLiteral("id_atl = ? AND id_tor = ?"), who)};
}

// A change that reaches every row of those counted second.
Counts reachesAll(const Counts& before)
{
    return {before[1], before[1]};
}

// An entry into an event the tournament does not hold yet: the entry (or team) row, the
// event row, the programme's line and the log row.
Counts newEventRows(const CheckedFile& f, const QString& type, const QString& key,
                    const QString& programmeLine)
{
    const entries::TypeTables tables = entries::tablesOfType(type);
    return Counts{keyRows(f, tables.entries, key), keyRows(f, tables.events, key),
                  programmeHas(f, programmeLine), logRows(f)};
}

Counts newEventDone(const Counts& before)
{
    return {1, 1, 1, before[3] + 1};
}

const QString kSprints = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");
const QString kElectronic = QStringLiteral("Electronico");

QString sprintKey(const QString& event, const QString& round)
{
    return prog::eventKey(event, kElectronic, round);
}

// A decathlete's rows in the sub-events of the decathlon.
qint64 subEventRows(const CheckedFile& f, int athlete)
{
    return prefixRows(f, entries::athleteEntryTables(), prog::kDecathlon + u'-',
                      QStringLiteral("id_atl = ?"), {prog::athleteKey(athlete)});
}

qint64 combinedRows(const CheckedFile& f, const QString& also = QStringLiteral("1"),
                    const QVariantList& params = {})
{
    return keyRows(f, QStringLiteral("combinadas_tor_atl"), prog::kDecathlon, also, params);
}

// The festival's sub-event entries, with a seed mark or without.
qint64 festivalRows(const CheckedFile& f, bool marked)
{
    return prefixRows(f, spreadsheets::festivalEntryTables(), prog::kFestival + u'-',
                      marked ? QStringLiteral("mejor_marca <> ''")
                             : QStringLiteral("ifnull(mejor_marca, '') = ''"));
}

// The rowid of the one row `sql` selects, read in the child.
qint64 rowOf(const QString& sql, const QVariantList& params)
{
    return platform::scalar(sql, params).value_or(QVariant(0)).toLongLong();
}

template <typename Outcome> bool written(const Outcome& out, QString* error)
{
    *error = shell::spanishTexts(out.notices).join(QStringLiteral(" / "));
    return out.done();
}

bool entered(const entries::EntryOutcome& out, QString* error)
{
    *error = shell::spanishTexts(out.notices).join(QStringLiteral(" / "));
    return out.written();
}

bool deleted(const entries::DeletionOutcome& out, QString* error)
{
    *error = shell::spanishTexts(out.notices).join(QStringLiteral(" / "));
    return out.deleted();
}

// The decathlon's 100 m as the photo-finish program gives it: every decathlete placed.
QByteArray decathlonHundredFile()
{
    QByteArray file = "1,1,1,DECATHLON-100 Ele Final_A May M,+0.8\r\n";
    for (int n = 0; n < prog::kDecathletes.count; ++n) {
        const int i = prog::kDecathletes.first + n;
        // The last was disqualified: his code goes to the remark and he scores nothing.
        const bool last = n == prog::kDecathletes.count - 1;
        file += QStringLiteral("%1,%2,%3,%4,CLU,%5\r\n")
                    .arg(last ? QStringLiteral("DQ") : QString::number(n + 1))
                    .arg(prog::bibOf(i))
                    .arg(n % 8 + 1)
                    .arg(prog::athleteName(i).remove(u','), QStringLiteral("10.%1").arg(50 + n))
                    .toUtf8();
    }
    return file;
}

} // namespace

// A hand-entered mark as the register's boxes hold it.
marks::manual::ManualMark handEntered(const QString& type, const QString& event)
{
    marks::manual::ManualMark m;
    m.eventType = type;
    m.event = event;
    m.category = QStringLiteral("Mayores");
    m.sex = QStringLiteral("M");
    m.athleteKey = prog::athleteKey(1);
    m.name = QStringLiteral("Mano");
    m.place = QStringLiteral("ROS");
    m.date = QStringLiteral("02/02/2025");
    m.mark = QStringLiteral("10.44");
    m.wind = QStringLiteral("+0.1");
    m.distance = QStringLiteral("20000");
    m.timing = QStringLiteral("Manual");
    return m;
}

qint64 handRows(const CheckedFile& f, const QString& table, const QString& key,
                const QString& also = QStringLiteral("1"), const QVariantList& params = {})
{
    const QString column =
        table == QLatin1String("torneo") ? QStringLiteral("id_tor") : QStringLiteral("id_pru");
    return rowsWhere(f, {table}, column + QStringLiteral(" = ? AND ") + also,
                     QVariantList{key} + params);
}

bool stored(const marks::manual::StoreResult& r, QString* error)
{
    *error = r.error;
    return r.status == marks::manual::StoreResult::Status::Done;
}

const std::vector<Operation>& operations()
{
    static const std::vector<Operation> all{
        {"athlete key change",
         // As the athletes window saves a new key: the entries and the row together.
         [](QString* error) {
             return platform::inTransaction(
                 [](QString* why) {
                     athletes::KeyChangeFailure failure;
                     if (!athletes::replaceAthleteKey(kMovedAthlete, kMovedAthleteNewKey,
                                                      &failure)) {
                         *why = failure.message();
                         return false;
                     }
                     return platform::execSqlOneRow(
                         QStringLiteral("UPDATE atleta SET id_atl = ? WHERE id_atl = ?"),
                         {kMovedAthleteNewKey, kMovedAthlete}, why);
                 },
                 error);
         },
         [](const CheckedFile& f) {
             return Counts{athleteRows(f, kMovedAthlete), athleteRows(f, kMovedAthleteNewKey),
                           athleteRow(f, kMovedAthlete), athleteRow(f, kMovedAthleteNewKey)};
         },
         moved},

        {"athlete merge",
         [](QString* error) {
             const athletes::MergeResult r =
                 athletes::mergeAthletes(kKeptAthlete, kDuplicateAthlete);
             *error = r.failure.message();
             return r.outcome == athletes::MergeOutcome::Merged;
         },
         [](const CheckedFile& f) {
             return Counts{athleteRows(f, kDuplicateAthlete), athleteRows(f, kKeptAthlete),
                           athleteRow(f, kDuplicateAthlete), athleteRow(f, kKeptAthlete)};
         },
         // The duplicate's rows all under the kept athlete, the duplicate's own row gone.
         [](const Counts& b) {
             return Counts{0, b[0] + b[1], 0, b[3]};
         }},

        {"tournament key cascade",
         // As the tournament window saves a new key: the row, its entries and events.
         [](QString* error) {
             return platform::inTransaction(
                 [](QString* why) {
                     return platform::execSqlOneRow(
                                QStringLiteral("UPDATE torneo SET id_tor = ? WHERE id_tor = ?"),
                                {kRenamedTournament, kTournaments[0]}, why) &&
                            tournaments::renameTournamentKey(kTournaments[0], kRenamedTournament,
                                                             why);
                 },
                 error);
         },
         [](const CheckedFile& f) {
             return Counts{entriesOf(f, kTournaments[0]),     entriesOf(f, kRenamedTournament),
                           eventsOf(f, kTournaments[0]),      eventsOf(f, kRenamedTournament),
                           tournamentRow(f, kTournaments[0]), tournamentRow(f, kRenamedTournament)};
         },
         moved},

        {"tournament deletion",
         [](QString* error) { return tournaments::deleteTournament(kTournaments[1], error); },
         [](const CheckedFile& f) {
             return Counts{entriesOf(f, kTournaments[1]), eventsOf(f, kTournaments[1]),
                           tournamentRow(f, kTournaments[1]),
                           rowsWhere(f, tournaments::entryTables(), QStringLiteral("1"), {})};
         },
         [](const Counts& b) {
             return Counts{0, 0, 0, b[3] - b[0]};
         }},

        {"team-code replacement",
         [](QString* error) {
             return tournaments::replaceTeamCode(16, kBigClub, kBigClubNewCode, error);
         },
         [](const CheckedFile& f) {
             const QStringList athletes{QStringLiteral("atleta")};
             const QStringList clubs{QStringLiteral("Club")};
             const QString club = QStringLiteral("Club");
             return Counts{clubRows(f, tournaments::entryTables(), club, kBigClub),
                           clubRows(f, tournaments::entryTables(), club, kBigClubNewCode),
                           clubRows(f, athletes, club, kBigClub),
                           clubRows(f, athletes, club, kBigClubNewCode),
                           clubRows(f, clubs, QStringLiteral("Id_Clu"), kBigClub),
                           clubRows(f, clubs, QStringLiteral("Id_Clu"), kBigClubNewCode)};
         },
         moved},

        {"mark deletion from the history",
         // The kept athlete's first sprint mark, as the marks history deletes it: the entry
         // row alone, its event row and the log as they were.
         [](QString* error) {
             const QString eventKey =
                 platform::scalar(QStringLiteral("SELECT id_pru FROM %1 WHERE id_atl = ? ORDER "
                                                 "BY rowid LIMIT 1")
                                      .arg(kSprints),
                                  {kKeptAthlete})
                     .value_or(QVariant())
                     .toString();
             return history::deleteHistoryMark(QStringLiteral("Velocidad-  Medio Fondo Fondo"),
                                                   eventKey, kKeptAthlete,
                                                   error) == history::MarkDeletion::Deleted;
         },
         [](const CheckedFile& f) {
             return Counts{rowsWhere(f, {kSprints}, QStringLiteral("id_atl = ?"), {kKeptAthlete}),
                           rowsWhere(f, {QStringLiteral("velocidad_medio_fondo_fondo")},
                                     QStringLiteral("1"), {}),
                           logRows(f)};
         },
         [](const Counts& b) {
             return Counts{b[0] - 1, b[1], b[2]};
         }},

        // The programme tournament's changes (Programme.h).
        {"entry",
         // An athlete into an event the tournament does not have yet: the event row, the
         // entry, the programme line and the log row.
         [](QString* error) {
             return entered(
                 entries::recordEntry(prog::entryRequest(prog::kLongJumper, "Largo", {})), error);
         },
         [](const CheckedFile& f) {
             return newEventRows(f, entries::tipo::kSalto, prog::eventKey("Largo", {}, "Final_A"),
                                 "MAYORES-M-LARGO-");
         },
         newEventDone},

        {"relay team entry",
         [](QString* error) {
             return entered(entries::recordEntry(prog::teamRequest(
                                "Posta 4x400",
                                {prog::kNewRelayTeam.first, prog::kNewRelayTeam.first + 1,
                                 prog::kNewRelayTeam.first + 2, prog::kNewRelayTeam.first + 3})),
                            error);
         },
         [](const CheckedFile& f) {
             return newEventRows(f, entries::tipo::kPosta, sprintKey("Posta 4x400", "Final_A"),
                                 "MAYORES-M-POSTA 4X400-ELECTRONICO-");
         },
         newEventDone},

        {"combined entry",
         // The decathlon's row and the athlete's entries in its ten sub-events.
         [](QString* error) {
             return entered(
                 entries::recordEntry(prog::entryRequest(prog::kNewDecathlete, "Decathlon", {})),
                 error);
         },
         [](const CheckedFile& f) {
             return Counts{combinedRows(f, "id_atl = ?", {prog::athleteKey(prog::kNewDecathlete)}),
                           subEventRows(f, prog::kNewDecathlete), logRows(f)};
         },
         [](const Counts& b) {
             return Counts{1, 10, b[2] + 1};
         }},

        {"festival row",
         // A festival sheet's row entering a boy: the festival's row, his twelve sub-event
         // entries and the log, with the row's mark in the sub-event it names.
         [](QString* error) {
             const QString athlete = prog::athleteKey(prog::kNewFestivalAthlete);
             entries::EntryRequest r =
                 prog::entryRequest(prog::kNewFestivalAthlete, QStringLiteral("Festithlon"), {});
             r.event.category = QStringLiteral("U14");
             r.mark = QStringLiteral("3000");
             spreadsheets::FestivalSheet sheet(prog::kKey);
             r.withEntry = [&](QString* why) {
                 return sheet
                     .writeMark(athlete, prog::festivalSubEvent(QStringLiteral("80")),
                                QStringLiteral("11.20"), why)
                     .has_value();
             };
             return entered(entries::recordEntry(r), error);
         },
         [](const CheckedFile& f) {
             const QVariantList athlete{prog::athleteKey(prog::kNewFestivalAthlete)};
             const QString subEvents = prog::kFestival + u'-';
             return Counts{keyRows(f, QStringLiteral("combinadas_tor_atl"), prog::kFestival,
                                   "id_atl = ?", athlete),
                           prefixRows(f, spreadsheets::festivalEntryTables(), subEvents,
                                      "id_atl = ?", athlete),
                           prefixRows(f, spreadsheets::festivalEntryTables(), subEvents,
                                      "id_atl = ? AND mejor_marca = '11.20'", athlete),
                           logRows(f)};
         },
         [](const Counts& b) {
             return Counts{1, 12, 1, b[3] + 1};
         }},

        {"heat move",
         // The first athlete of heat 1 of the 200 m into heat 2.
         [](QString* error) {
             const int athlete = prog::kTwoHundred.first;
             const qint64 row =
                 rowOf(QStringLiteral("SELECT rowid FROM %1 WHERE id_pru = ? AND id_atl = ?")
                           .arg(kSprints),
                       {sprintKey("200", "Serie_1"), prog::athleteKey(athlete)});
             entries::EntryRequest r = prog::entryRequest(athlete, "200", kElectronic);
             r.context = entries::kContextResults;
             r.round = QStringLiteral("Serie_2");
             r.bib.clear();
             // The declared mark the athlete carries in the heat he leaves.
             r.mark =
                 platform::scalar(
                     QStringLiteral("SELECT mejor_marca FROM %1 WHERE rowid = ?").arg(kSprints),
                     {row})
                     .value_or(QVariant())
                     .toString();
             return entered(entries::moveToHeat(r, {QStringLiteral("200"), row}), error);
         },
         [](const CheckedFile& f) {
             const QVariantList athlete{prog::athleteKey(prog::kTwoHundred.first)};
             return Counts{keyRows(f, kSprints, sprintKey("200", "Serie_1"), "id_atl = ?", athlete),
                           keyRows(f, kSprints, sprintKey("200", "Serie_2"), "id_atl = ?", athlete),
                           keyRows(f, kSprints, sprintKey("200", "Serie_2"))};
         },
         [](const Counts& b) {
             return Counts{0, 1, b[2] + 1};
         }},

        {"entry deletion",
         // A decathlete's decathlon: his row, his sub-event entries, the log.
         [](QString* error) {
             const qint64 row =
                 rowOf(QStringLiteral("SELECT rowid FROM combinadas_tor_atl WHERE id_atl = ?"),
                       {prog::athleteKey(prog::kDecathletes.first)});
             return deleted(
                 entries::Rut_Eliminar_Atleta(
                     {{QStringLiteral("Decathlon"), row}, prog::kKey, prog::kName, false}),
                 error);
         },
         [](const CheckedFile& f) {
             return Counts{
                 combinedRows(f, "id_atl = ?", {prog::athleteKey(prog::kDecathletes.first)}),
                 subEventRows(f, prog::kDecathletes.first), combinedRows(f)};
         },
         [](const Counts& b) {
             return Counts{0, 0, b[2] - 1};
         }},

        {"event deletion",
         // Every entry the entries grid shows of the 100 m, each with its log row (the
         // service form that asks nothing).
         [](QString* error) {
             const heats::HeatEvent e = prog::heatEvent("100", "VELOCIDAD", kElectronic);
             platform::DataControl grid;
             if (!entries::loadEntriesGrid(grid,
                                           {e.selection, entries::kContextEntries, entries::kFinalA,
                                            e.eventType, e.tournamentStart},
                                           false, error))
                 return false;
             const entries::EventDeletionRequest r{
                 e.selection.event, entries::gridRows(grid.recordset()), prog::kName};
             return deleted(entries::Rut_Eli_Pru_Act(r), error);
         },
         [](const CheckedFile& f) {
             return Counts{prefixRows(f, {kSprints}, prog::eventKey("100", kElectronic, {})),
                           logRows(f)};
         },
         moved},

        {"code carry",
         // A new club for the athlete who runs every individual event of a tournament.
         [](QString* error) {
             entries::CarryRequest r;
             r.kind = 31;
             r.value = QStringLiteral("CLU7");
             r.athleteKey = kMovedAthlete;
             r.tournamentKey = kTournaments[0];
             r.tournamentName = QStringLiteral("Torneo 0");
             r.notices = false;
             const entries::CarryOutcome out = entries::Cam_Sigl(r);
             *error = shell::spanishTexts(out.notices).join(QStringLiteral(" / "));
             return out.result == entries::CarryOutcome::Result::Carried;
         },
         [](const CheckedFile& f) { return carriedRows(f, "Club = 'CLU7'"); }, reachesAll},

        {"grid bib",
         // A bib typed into the grid row of the athlete who runs every individual event of a
         // tournament: written with the row, and with it into all his entries.
         [](QString* error) {
             platform::DataControl grid;
             if (!grid.query(QStringLiteral("SELECT * FROM velocidad_medio_fondo_fondo_tor_atl "
                                            "WHERE id_atl = ? AND id_tor = ?"),
                             {kMovedAthlete, kTournaments[0]})) {
                 *error = grid.lastError();
                 return false;
             }
             platform::Recordset& row = grid.recordset();
             row.setWriteStep([](platform::Recordset& rows, QString* why) {
                 return entries::carryTypedBib(rows, kTournaments[0], QStringLiteral("Torneo 0"),
                                               why);
             });
             if (!row.setValue(u"numero", QStringLiteral("7777")) || !row.Update()) {
                 *error = row.lastError();
                 return false;
             }
             return true;
         },
         [](const CheckedFile& f) { return carriedRows(f, "numero = '7777'"); }, reachesAll},

        {"relay names",
         [](QString* error) {
             return entries::rewriteTeamNames(
                 prog::heatEvent("Posta 4x100", "Posta", kElectronic).selection,
                 entries::kContextEntries, entries::kFinalA, error);
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("Posta 4x100", "Final_A");
             return Counts{keyRows(f, "posta_tor_atl", key, "Nombre LIKE 'Equipo %'"),
                           keyRows(f, "posta_tor_atl", key, "Nombre LIKE '/%'")};
         },
         moved},

        {"bib numbers",
         [](QString* error) {
             entries::BibLoadOptions o;
             o.profile = QStringLiteral("Administrador");
             const entries::BibLoadResult r = entries::loadBibNumbers(prog::tournament(), o);
             *error = r.error;
             return r.ok && r.numbered > 0;
         },
         [](const CheckedFile& f) {
             const QString noBib = QStringLiteral("ifnull(numero, '') = ''");
             return Counts{keyRows(f, kSprints, sprintKey("100", "Final_A"), noBib),
                           keyRows(f, kSprints, sprintKey("200", "Final_A"), noBib)};
         },
         [](const Counts&) {
             return Counts{0, 0};
         }},

        {"team member",
         // Member 2 of the first team replaced: the member and the team's name.
         [](QString* error) {
             const qint64 row = rowOf(
                 QStringLiteral("SELECT rowid FROM posta_tor_atl WHERE id_pru = ? AND Nombre = ?"),
                 {sprintKey("Posta 4x100", "Final_A"), QStringLiteral("Equipo 1")});
             const entries::MemberReplacement r =
                 entries::replaceTeamMember({row}, 2, prog::athleteKey(prog::kReplacingMember));
             *error = r.notice.spanish();
             return r.result == entries::MemberReplacement::Result::Replaced;
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("Posta 4x100", "Final_A");
             return Counts{keyRows(f, "posta_tor_atl", key, "id_atl_2 = ?",
                                   {prog::athleteKey(prog::kReplacingMember)}),
                           keyRows(f, "posta_tor_atl", key, "instr(Nombre, ?) > 0",
                                   {prog::athleteName(prog::kReplacingMember)})};
         },
         [](const Counts&) {
             return Counts{1, 1};
         }},

        {"combined totals",
         [](QString* error) { return combined::Rut_Tot_Pun_Com(prog::kDecathlon, error); },
         [](const CheckedFile& f) {
             return Counts{combinedRows(f, "ifnull(marca, '') = ''"),
                           combinedRows(f, "ifnull(marca, '') <> ''")};
         },
         moved},

        {"heat distribution",
         // The 64 of the 100 m's final into eight heats.
         [](QString* error) {
             heats::DistributionRequest r;
             r.event = prog::heatEvent("100", "VELOCIDAD", kElectronic);
             r.seeding.teamLevel = QStringLiteral("Club");
             r.heats = 8;
             return written(heats::distributeIntoHeats(r), error);
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("100", "Final_A");
             return Counts{prefixRows(f, {kSprints}, sprintKey("100", "Serie_")),
                           keyRows(f, kSprints, key)};
         },
         reachesAll},

        {"lanes",
         [](QString* error) {
             heats::LaneRequest r;
             r.event = prog::heatEvent("200", "VELOCIDAD", kElectronic);
             r.heat = QStringLiteral("Serie_1");
             r.lanes = 8;
             return written(heats::assignLanes(r), error);
         },
         [](const CheckedFile& f) {
             return Counts{
                 keyRows(f, kSprints, sprintKey("200", "Serie_1"), "Andanivel IS NULL"),
                 keyRows(f, kSprints, sprintKey("200", "Serie_1"), "Andanivel IS NOT NULL")};
         },
         moved},

        {"advance",
         // The first two of each of the 200 m's four heats into its final.
         [](QString* error) {
             heats::AdvanceRequest r;
             r.event = prog::heatEvent("200", "VELOCIDAD", kElectronic);
             r.counts = {2, 0};
             r.capacity = 8;
             const heats::AdvancePlan plan = heats::planAdvance(r);
             if (!plan.refusal.isEmpty() || !plan.error.isEmpty()) {
                 *error = plan.refusal.spanish() + plan.error;
                 return false;
             }
             return written(heats::applyAdvance(plan), error);
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("200", "Final_A");
             return Counts{keyRows(f, kSprints, key),
                           keyRows(f, kSprints, key, "puesto IS NOT NULL")};
         },
         [](const Counts&) {
             return Counts{8, 8};
         }},

        {"carried places",
         // The places the 200 m's second heat carries, emptied once its lanes are laid.
         [](QString* error) {
             return written(
                 heats::clearCarriedPlaces(prog::heatEvent("200", "VELOCIDAD", kElectronic),
                                           QStringLiteral("Serie_2")),
                 error);
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("200", "Serie_2");
             return Counts{keyRows(f, kSprints, key, "puesto IS NOT NULL"),
                           keyRows(f, kSprints, key, "puesto IS NULL")};
         },
         moved},

        {"event conditions",
         // The conditions of a semi-final that has no event row yet: the row, then its values.
         [](QString* error) {
             entries::EntryRequest r = prog::entryRequest(0, "200", kElectronic);
             r.context = entries::kContextResults;
             r.round = QStringLiteral("Semi_1");
             r.hour = QStringLiteral("15.30");
             const results::EventConditions c{"10/05/2025", "15.30",      "viento arremolinado",
                                              "18",         "+1.2",       "60",
                                              "1013",       "10.2 - 20.5"};
             return results::storeEventConditions("VELOCIDAD", sprintKey("200", "Semi_1"), c, &r,
                                                  error) == results::ConditionsStored::Written;
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("200", "Semi_1");
             return Counts{keyRows(f, "velocidad_medio_fondo_fondo", key),
                           keyRows(f, "velocidad_medio_fondo_fondo", key, "fecha IS NOT NULL")};
         },
         [](const Counts&) {
             return Counts{1, 1};
         }},

        {"sub-event timing",
         // The decathlon's 100 m hand-timed: its row and its points made void.
         [](QString* error) {
             return results::storeSubEventTiming("VELOCIDAD", prog::kDecathlon100, "Manual",
                                                 error) == results::TimingStored::Stored;
         },
         [](const CheckedFile& f) {
             return Counts{
                 keyRows(f, "velocidad_medio_fondo_fondo", prog::kDecathlon100, "crono = 'Manual'"),
                 keyRows(f, kSprints, prog::kDecathlon100, "puntos = ' '")};
         },
         [](const Counts&) {
             return Counts{1, prog::kDecathletes.count};
         }},

        {"combined detail",
         [](QString* error) { return results::storeCombinedDetail(prog::kDecathlon, true, error); },
         [](const CheckedFile& f) {
             return Counts{combinedRows(f, "detalle_combinada = 'X'"), combinedRows(f)};
         },
         reachesAll},

        {"photo-finish import",
         // The decathlon's 100 m read in: places, marks, lanes and points of all 20, the
         // last disqualified.
         [](QString* error) {
             const photofinish::ParsedResultFile parsed = photofinish::parseResultFile(
                 decathlonHundredFile(), photofinish::ResultLayout::Track);
             if (!parsed.file) {
                 *error = parsed.malformed.reason;
                 return false;
             }
             const photofinish::ImportHeat heat{{"VELOCIDAD",
                                                 "Decathlon-100",
                                                 prog::kDecathlon100,
                                                 prog::kKey,
                                                 prog::kStart,
                                                 false,
                                                 "Mayores",
                                                 "M",
                                                 {}},
                                                "99.99",
                                                prog::kName,
                                                false};
             photofinish::ImportOutcome outcome;
             return photofinish::importResultFile(*parsed.file, heat, &outcome, error) &&
                    outcome.matchedLines == prog::kDecathletes.count;
         },
         [](const CheckedFile& f) {
             return Counts{keyRows(f, kSprints, prog::kDecathlon100, "puesto IS NOT NULL"),
                           keyRows(f, kSprints, prog::kDecathlon100, "Andanivel IS NOT NULL"),
                           keyRows(f, kSprints, prog::kDecathlon100,
                                   "observacion = 'DQ' AND puesto = '99' AND puntos = ' '")};
         },
         [](const Counts&) {
             return Counts{prog::kDecathletes.count, prog::kDecathletes.count, 1};
         }},

        {"tournament repair",
         // Entries of the 1500 m under another tournament go, those under the key in other
         // letters take it exactly; the timing of the 1500 m and the relay from their keys.
         [](QString* error) { return tournaments::repairTournamentRows(prog::kKey, error); },
         [](const CheckedFile& f) {
             const QString key = sprintKey("1500", "Final_A");
             const QString events = QStringLiteral("velocidad_medio_fondo_fondo");
             return Counts{
                 keyRows(f, kSprints, key, "hex(id_tor) <> hex(?)", {prog::kKey}),
                 keyRows(f, kSprints, key), keyRows(f, events, key, "crono IS NULL"),
                 keyRows(f, "posta", sprintKey("Posta 4x100", "Final_A"), "crono = 'Manual'")};
         },
         [](const Counts& b) {
             return Counts{0, b[1] - 4, 0, 0};
         }},

        {"order and place",
         // "Orden y puesto" on the 400 m's final: forty places, the three "DNF" last.
         [](QString* error) {
             results::HeatSelection heat;
             heat.eventType = QStringLiteral("VELOCIDAD");
             heat.eventName = QStringLiteral("400");
             heat.key = sprintKey("400", "Final_A");
             heat.tournament = prog::kKey;
             heat.startDate = prog::kStart;
             const results::PlacingOutcome out = results::placeHeat(heat);
             *error = out.error;
             return out.result == results::PlacingOutcome::Result::Placed;
         },
         [](const CheckedFile& f) {
             const QString key = sprintKey("400", "Final_A");
             return Counts{keyRows(f, kSprints, key, "puesto IS NULL"),
                           keyRows(f, kSprints, key, "marca = 'DNF'"),
                           keyRows(f, kSprints, key, "puesto = '99'"),
                           keyRows(f, kSprints, key, "puesto <> '99'")};
         },
         [](const Counts& b) {
             return Counts{0, b[1], b[1], b[0] - b[1]};
         }},

        {"sub-event points",
         // "Orden y puesto" of the decathlon's long jump scores the marks its rows hold.
         [](QString* error) {
             results::HeatSelection heat;
             heat.eventType = QStringLiteral("SALTO VIENTO");
             heat.eventName = QStringLiteral("Decathlon-Largo");
             heat.key = prog::kDecathlonLongJump;
             heat.tournament = prog::kKey;
             heat.startDate = prog::kStart;
             platform::DataControl rows;
             return results::readHeatRows(rows, heat, false, error) &&
                    results::scoreSubEventRows(rows.recordset(),
                                               {QStringLiteral("Decathlon-Largo"),
                                                QStringLiteral("M"), QStringLiteral("Mayores"),
                                                QString(), prog::kName, false},
                                               error);
         },
         [](const CheckedFile& f) {
             const QString jumps = QStringLiteral("salto_tor_atl");
             return Counts{keyRows(f, jumps, prog::kDecathlonLongJump, "puntos = ' '"),
                           keyRows(f, jumps, prog::kDecathlonLongJump, "puntos <> ' '")};
         },
         moved},

        {"timing conversion",
         // The 400 m's final from electronic to hand timing: its event row and its 40 entries.
         [](QString* error) {
             return results::convertRoundTiming("VELOCIDAD", sprintKey("400", "Final_A"),
                                                prog::eventKey("400", "Manual", "Final_A"),
                                                "Manual",
                                                error) == results::TimingConversion::Converted;
         },
         [](const CheckedFile& f) {
             const QString events = QStringLiteral("velocidad_medio_fondo_fondo");
             const QString electronic = sprintKey("400", "Final_A");
             const QString manual = prog::eventKey("400", "Manual", "Final_A");
             return Counts{keyRows(f, kSprints, electronic), keyRows(f, kSprints, manual),
                           keyRows(f, events, electronic, "crono = ?", {kElectronic}),
                           keyRows(f, events, manual, "crono = 'Manual'")};
         },
         moved},

        {"bar heights",
         // The high jump's bars each 2 cm higher: the event row and the 24 jumpers' marks.
         [](QString* error) {
             results::BarHeights heights;
             for (int h = 1; h <= prog::kBarsUsed; ++h)
                 heights[h - 1] = prog::barHeight(h, 2);
             return results::storeBarHeights(prog::eventKey("Alto", {}, "Final_A"), heights, false,
                                             error);
         },
         [](const CheckedFile& f) {
             const QString key = prog::eventKey("Alto", {}, "Final_A");
             Counts counts;
             for (int raised : {0, 2}) {
                 QVariantList bars;
                 for (int h = 1; h <= prog::kBarsUsed; ++h)
                     bars << prog::barHeight(h, raised);
                 const QString marks = QStringList(bars.size(), QStringLiteral("?")).join(u',');
                 counts << keyRows(f, "salto", key, "Alt_1 = ?", {bars[0]})
                        << keyRows(f, "salto_tor_atl", key,
                                   QStringLiteral("marca IN (%1)").arg(marks), bars);
             }
             // In pairs: the old bars and the new, the old marks and the new.
             return Counts{counts[0], counts[2], counts[1], counts[3]};
         },
         moved},

        {"hand-entered mark added",
         // The register's "Guardar" of a new 100 m: pseudo-tournament, event, entry, log.
         [](QString* error) {
             return stored(marks::manual::addMark(handEntered("VELOCIDAD", "100")), error);
         },
         [](const CheckedFile& f) {
             const QString key = QStringLiteral("1200");
             return Counts{handRows(f, "torneo", key, "Automatico = '-'"),
                           handRows(f, "velocidad_medio_fondo_fondo", key),
                           handRows(f, kSprints, key, "id_tor = ?", {key}), logRows(f)};
         },
         [](const Counts& b) {
             return Counts{1, 1, 1, b[3] + 1};
         }},

        {"hand-entered mark modified",
         // A hand-entered walk rewritten: its place, its event row's date, its mark.
         [](QString* error) {
             const QString key = QStringLiteral("1000");
             return stored(marks::manual::modifyMark(handEntered("Marcha", "Marcha"),
                                                     {QStringLiteral("URU-1000"), key, key}),
                           error);
         },
         [](const CheckedFile& f) {
             const QString key = QStringLiteral("1000");
             return Counts{handRows(f, "torneo", key, "lugar = 'ROS'"),
                           handRows(f, "marcha", key, "fecha = '02/02/2025'"),
                           handRows(f, "marcha_tor_atl", key, "marca = '10.44'"), logRows(f)};
         },
         [](const Counts& b) {
             return Counts{1, 1, 1, b[3] + 1};
         }},

        {"hand-entered mark removed",
         [](QString* error) {
             const QString key = QStringLiteral("1001");
             return stored(
                 marks::manual::removeMark("Marcha", {QStringLiteral("URU-1001"), key, key}, "X"),
                 error);
         },
         [](const CheckedFile& f) {
             const QString key = QStringLiteral("1001");
             return Counts{handRows(f, "torneo", key), handRows(f, "marcha", key),
                           handRows(f, "marcha_tor_atl", key), logRows(f)};
         },
         [](const Counts& b) {
             return Counts{0, 0, 0, b[3] + 1};
         }},

        {"orphan sweep",
         // "Reparar"'s sweep: the hand-entered marks of athletes no longer registered, with
         // their pseudo-tournaments, the events without entries, the entries without event.
         [](QString* error) {
             const maintenance::SweepOutcome out = maintenance::sweepOrphans();
             *error = out.error;
             return out.ok;
         },
         [](const CheckedFile& f) {
             const QVariantList mark{kOrphanMark};
             return Counts{rowsWhere(f, {"torneo"}, "nombre = ? AND Automatico = '-'", mark),
                           rowsWhere(f, {"marcha", "salto"}, "nombre = ?", mark),
                           rowsWhere(f, {"marcha_tor_atl"}, "id_atl LIKE 'URU-%'", {}) +
                               prefixRows(f, {kSprints}, kOrphanMark + u'-'),
                           rowsWhere(f, tournaments::entryTables(), QStringLiteral("1"), {})};
         },
         [](const Counts& b) {
             return Counts{0, 0, 0, b[3] - b[2]};
         }},

        {"festival sub-events a sheet does not name",
         // As the festival import ends: the sub-events its rows named keep their marks,
         // the others of its athletes go.
         [](QString* error) {
             spreadsheets::FestivalSheet sheet(prog::kKey);
             for (int i = prog::kFestivalAthletes.first; i < prog::kFestivalAthletes.end(); ++i)
                 for (const QString& sub : prog::festivalMarked(i))
                     sheet.name(prog::athleteKey(i), prog::festivalSubEvent(sub));
             return sheet.removeUnnamedSubEvents(error).has_value();
         },
         [](const CheckedFile& f) {
             return Counts{festivalRows(f, false), festivalRows(f, true),
                           prefixRows(f, entries::athleteEntryTables(), prog::kDecathlon + u'-')};
         },
         [](const Counts& b) {
             return Counts{0, b[1], b[2]};
         }},

        {"athlete sheet synchronisation",
         // "Sincronizar atletas" on a sheet of every athlete of the register, each with a
         // new address, and of new athletes after them.
         [](QString* error) {
             const maintenance::SyncLayout& layout =
                 maintenance::syncLayout(maintenance::SyncTable::Athletes);
             QStringList fields;
             for (const maintenance::SyncColumn& c : layout.columns)
                 fields << platform::quoteIdentifier(c.field);
             QSqlQuery q(platform::Database::connection());
             if (!q.exec(QStringLiteral("SELECT id_atl, %1 FROM atleta ORDER BY rowid")
                             .arg(fields.join(QStringLiteral(", "))))) {
                 *error = q.lastError().text();
                 return false;
             }
             std::vector<maintenance::SyncRow> rows;
             const auto add = [&rows](const QString& key, QStringList values) {
                 values[1] = kSyncedAddress; // direccion, the layout's second column
                 rows.push_back({int(rows.size()) + 2, key, values, values[0]});
             };
             while (q.next()) {
                 QStringList values;
                 for (qsizetype i = 0; i < fields.size(); ++i)
                     values << q.value(int(i) + 1).toString();
                 add(q.value(0).toString(), values);
             }
             for (int n = 0; n < kSyncedNewAthletes; ++n)
                 add(QStringLiteral("SYN-%1").arg(n),
                     QStringList(fields.size(), QStringLiteral("Nuevo")));
             const maintenance::SyncOutcome out = maintenance::synchroniseRows(rows, layout);
             *error = out.ok ? out.firstProblem : out.error;
             return out.ok && out.skipped == 0;
         },
         [](const CheckedFile& f) {
             const QVariantList address{kSyncedAddress};
             return Counts{rowsWhere(f, {"atleta"}, "ifnull(direccion, '') <> ?", address),
                           rowsWhere(f, {"atleta"}, "direccion = ?", address),
                           rowsWhere(f, {"atleta"}, "id_atl LIKE 'SYN-%'", {})};
         },
         [](const Counts& b) {
             return Counts{0, b[0] + b[1] + kSyncedNewAthletes, kSyncedNewAthletes};
         }},

        {"received merge",
         // "Recibir": the tournament, every athlete and every entry of the file, or nothing.
         [](QString* error) {
             const QString file = besideDatabase(QStringLiteral("recibido.db"));
             QFile::remove(file);
             if (!runOnFile(file, receivedFileScript(), error))
                 return false;
             const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
             *error = out.error;
             return out.status == maintenance::MergeOutcome::Merged;
         },
         [](const CheckedFile& f) {
             return Counts{tournamentRow(f, kReceivedTournament),
                           rowsWhere(f, {"atleta"}, "id_atl LIKE 'REC-%'", {}),
                           entriesOf(f, kReceivedTournament)};
         },
         [](const Counts& b) {
             return Counts{b[0] + 1, b[1] + kReceivedAthletes, b[2] + kReceivedAthletes};
         }},

        {"backup restore",
         // "Restaurar Copia de seguridad": the working file becomes the backup whole (an
         // athlete fewer, a tournament more), or stays. The backup brings a trigger and a
         // view, which the restore drops before it writes to the copy: the trigger would
         // empty the athletes on the restore's own log row.
         [](QString* error) {
             const QString file = besideDatabase(QStringLiteral("copia.db"));
             if (!platform::Database::backupTo(file, error))
                 return false;
             const QByteArray script =
                 "DELETE FROM atleta WHERE id_atl = '" + kKeptAthlete.toUtf8() +
                 "'; INSERT INTO torneo (id_tor, nombre) VALUES ('RESTAURADO', 'Restaurado');"
                 "CREATE TRIGGER planted AFTER INSERT ON Visor BEGIN DELETE FROM atleta; END;"
                 "CREATE VIEW planted_list AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                 "SELECT i + 1 FROM n) SELECT i FROM n;";
             return runOnFile(file, script, error) && maintenance::restoreFrom(file, error);
         },
         [](const CheckedFile& f) {
             return Counts{athleteRow(f, kKeptAthlete), tournamentRow(f, "RESTAURADO"),
                           f.number(QStringLiteral("SELECT count(*) FROM atleta")),
                           f.number(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE "
                                                   "type IN ('trigger', 'view')"))};
         },
         [](const Counts& b) {
             return Counts{0, 1, b[2] - 1, 0};
         }},

        {"backup copy",
         // "Generar copia" (and the exit's copy): the copy replaces an earlier one in one
         // step, so the user finds the earlier copy whole or the new one; the working file
         // is only read.
         [](QString* error) { return shell::backupShown(backupCopyBeside(), error); },
         [](const CheckedFile& f) { return Counts{backupCopy(f)}; },
         [](const Counts&) { return Counts{2}; }, placeEarlierBackup},

        {"title case",
         // Every athlete's town: those typed in capitals in title case.
         [](QString* error) { return maintenance::convertToTitleCase({}, error); },
         [](const CheckedFile& f) {
             const QString town = QStringLiteral("Localidad = ? COLLATE BINARY");
             return Counts{rowsWhere(f, {"atleta"}, town, {kTownInCapitals}),
                           rowsWhere(f, {"atleta"}, town, {kTownInTitleCase})};
         },
         moved},

        {"exchange file",
         // "Enviar" of the tournament: a whole exchange file beside the database or none; the
         // database itself is only read.
         [](QString* error) { return sendBeside(prog::kKey, error); },
         [](const CheckedFile& f) {
             return Counts{sentFile(f, [](const CheckedFile& file) {
                 return Counts{tournamentRow(file, prog::kKey), entriesOf(file, prog::kKey)};
             })};
         },
         [](const Counts&) { return Counts{1}; }},

        {"photo-finish event files",
         // "Crear archivos de eventos": the four files replace an earlier run's, each whole or
         // not at all; the database is only read.
         writeEventFilesBeside, [](const CheckedFile& f) { return Counts{eventFilesBeside(f)}; },
         [](const Counts&) { return Counts{2}; }, placeEarlierEventFiles},
    };
    return all;
}

} // namespace killtest
