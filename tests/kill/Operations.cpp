#include "Operations.h"

#include "Meeting.h"
#include "athletes/AthleteReferences.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "platform/db/Transaction.h"
#include "tournaments/TeamCodes.h"
#include "tournaments/TournamentStore.h"

namespace killtest {
namespace {

using namespace meeting;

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

// The old key's rows all under the new key, the old key's own row gone, the new one there.
Counts moved(const Counts& b)
{
    return {0, b[0] + b[1], 0, 1};
}

} // namespace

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
         moved},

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
         [](const Counts& b) { return Counts{0, b[0] + b[1], 0, b[2] + b[3], 0, 1}; }},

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
         [](const Counts& b) { return Counts{0, b[0] + b[1], 0, b[2] + b[3], 0, b[4] + b[5]}; }},
    };
    return all;
}

} // namespace killtest
