#include "Meeting.h"

#include "Programme.h"
#include "Rows.h"
#include "platform/db/Transaction.h"
#include "tournaments/TournamentStore.h"

#include <optional>

namespace killtest {
namespace {

constexpr int kAthletes = 2500;
constexpr int kFirstPlainAthlete = 10; // below: the athletes the operations name
constexpr int kEventsPerTable = 12;
constexpr int kEntriesPerEvent = 40;

const char* const kSurnames[] = {"Rodríguez", "González", "Fernández", "López", "Martínez",
                                 "Sánchez",   "Pérez",    "Gómez",     "Muñoz", "Díaz",
                                 "Álvarez",   "Romero",   "Suárez",    "Ñañez", "Torres"};

QString athleteKey(int i)
{
    return QStringLiteral("ARG-%1").arg(30000000 + i);
}

QString clubOf(int athlete)
{
    return athlete % 5 == 0 ? meeting::kBigClub : QStringLiteral("CLU%1").arg(athlete % 40);
}

// The tables of entries and of their events side by side; combined events have entries
// only, under keys that begin with the tournament's like every other.
struct EntryTable {
    QString entries;
    QString events; // empty: no event table
};

QList<EntryTable> entryTablesWithEvents()
{
    QList<EntryTable> out;
    for (const QString& entries : tournaments::entryTables()) {
        QString events = entries.chopped(QStringLiteral("_tor_atl").size());
        out.push_back({entries, tournaments::eventTables().contains(events) ? events : QString()});
    }
    return out;
}

QString eventKey(const QString& tournament, const EntryTable& table, int n)
{
    return QStringLiteral("%1-Mayores-%2-%3-Serie_%4")
        .arg(tournament, n % 2 ? QStringLiteral("M") : QStringLiteral("F"), table.entries)
        .arg(n);
}

bool isRelay(const EntryTable& table)
{
    return table.entries == QLatin1String("posta_tor_atl");
}

QVariantList entryRow(const QString& tournament, const QString& id_pru, int a)
{
    return {id_pru,
            athleteKey(a),
            tournament,
            QString::number(a),
            clubOf(a),
            QStringLiteral("ASO%1").arg(a % 8),
            QStringLiteral("FP%1").arg(a % 4),
            "ARG"};
}

// The athlete of entry j of the event numbered `seq` of the meeting: each event its own
// athletes, every athlete in a few events.
int plainAthlete(int seq, int j)
{
    return kFirstPlainAthlete + (seq * 53 + j * 61) % (kAthletes - kFirstPlainAthlete);
}

// Relay teams of four; the moved athlete runs in the first tournament's relays, the
// duplicate in the second's, each in a member column of its own per event.
bool fillRelays(int t, const QString& id_pru, int n, int seq, QString* error)
{
    static const QString table = QStringLiteral("posta_tor_atl");
    Insert relay(table, {"id_pru", "id_tor", "Nombre", "Club", "id_atl_1", "id_atl_2", "id_atl_3",
                         "id_atl_4", "id_atl_5"});
    const QString tor = meeting::kTournaments[t];
    for (int j = 0; j < kEntriesPerEvent; ++j) {
        const int a = plainAthlete(seq, j);
        QVariantList row{id_pru, tor, QStringLiteral("Equipo %1").arg(j), clubOf(a)};
        for (int m = 0; m < 4; ++m)
            row << athleteKey(plainAthlete(seq + m + 1, j));
        row << QVariant();
        if (j == 0 && (t == 0 || t == 1))
            row[4 + (n - 1) % 5] = t == 0 ? meeting::kMovedAthlete : meeting::kDuplicateAthlete;
        if (!relay(row, error))
            return false;
    }
    return true;
}

bool fillEntries(const QString& table, int t, const QString& id_pru, int seq, QString* error)
{
    Insert entry(table, {"id_pru", "id_atl", "id_tor", "numero", "Club", "asociacion",
                         "federacionpro", "federacionnac"});
    const QString tor = meeting::kTournaments[t];
    for (int j = 0; j < kEntriesPerEvent; ++j)
        if (!entry(entryRow(tor, id_pru, plainAthlete(seq, j)), error))
            return false;
    // The athletes the operations name (numbers 1 to 3).
    if ((t == 0 || t == 2) && !entry(entryRow(tor, id_pru, 1), error))
        return false;
    if (t == 0 && !entry(entryRow(tor, id_pru, 2), error))
        return false;
    if ((t == 1 || t == 3) && !entry(entryRow(tor, id_pru, 3), error))
        return false;
    return true;
}

bool fillOrphans(QString* error)
{
    Insert tournament("torneo", {"id_tor", "nombre", "Automatico"});
    Insert walk("marcha", {"id_pru", "nombre"});
    Insert walker("marcha_tor_atl", {"id_pru", "id_atl", "id_tor"});
    for (int n = meeting::kFirstOrphanMark; n < meeting::kFirstOrphanMark + meeting::kOrphanMarks;
         ++n) {
        const QString key = QString::number(n);
        if (!tournament({key, meeting::kOrphanMark, "-"}, error) ||
            !walk({key, meeting::kOrphanMark}, error) ||
            !walker({key, QStringLiteral("URU-%1").arg(n), key}, error))
            return false;
    }
    Insert jump("salto", {"id_pru", "nombre"});
    Insert runner("velocidad_medio_fondo_fondo_tor_atl", {"id_pru", "id_atl", "id_tor"});
    for (int n = 0; n < 100; ++n) {
        const QString key = QStringLiteral("%1-%2").arg(meeting::kOrphanMark).arg(n);
        if ((n % 2 == 0 && !jump({key, meeting::kOrphanMark}, error)) ||
            !runner({key, athleteKey(kFirstPlainAthlete + n), meeting::kTournaments[2]}, error))
            return false;
    }
    return true;
}

bool fill(QString* error)
{
    Insert athlete("atleta", {"id_atl", "nombre", "sexo", "\"Año\"", "pais", "Num_dni", "Tipo_dni",
                              "Club", "asociacion", "federacionpro", "federacionnac", "Localidad"});
    for (int i = 0; i < kAthletes; ++i)
        if (!athlete({athleteKey(i), QStringLiteral("%1 %2").arg(kSurnames[i % 15]).arg(i),
                      i % 2 ? "M" : "F", QString::number(1970 + i % 40), "ARG",
                      QString::number(30000000 + i), "DNI", clubOf(i),
                      QStringLiteral("ASO%1").arg(i % 8), QStringLiteral("FP%1").arg(i % 4), "ARG",
                      i % 2 ? meeting::kTownInCapitals : meeting::kTownInTitleCase},
                     error))
            return false;

    Insert club("Club", {"Id_Clu", "nombre"});
    if (!club({meeting::kBigClub, QStringLiteral("Club Ñandú de Atletismo")}, error))
        return false;
    for (int c = 0; c < 40; ++c)
        if (!club({QStringLiteral("CLU%1").arg(c), QStringLiteral("Club %1").arg(c)}, error))
            return false;
    Insert association("Asociacion", {"Id_Aso", "nombre"});
    for (int a = 0; a < 8; ++a)
        if (!association({QStringLiteral("ASO%1").arg(a), QStringLiteral("Asociación %1").arg(a)},
                         error))
            return false;

    Insert tournament("torneo", {"id_tor", "nombre", "lugar", "Automatico"});
    int seq = 0;
    for (int t = 0; t < 4; ++t) {
        const QString tor = meeting::kTournaments[t];
        if (!tournament({tor, QStringLiteral("Torneo %1").arg(t), tor.mid(4, 3), "X"}, error))
            return false;
        for (const EntryTable& table : entryTablesWithEvents()) {
            std::optional<Insert> event;
            if (!table.events.isEmpty())
                event.emplace(table.events, QStringList{"id_pru", "nombre"});
            for (int n = 1; n <= kEventsPerTable; ++n, ++seq) {
                const QString id_pru = eventKey(tor, table, n);
                if (event && !(*event)({id_pru, QStringLiteral("Prueba %1").arg(n)}, error))
                    return false;
                if (!(isRelay(table) ? fillRelays(t, id_pru, n, seq, error)
                                     : fillEntries(table.entries, t, id_pru, seq, error)))
                    return false;
            }
        }
    }
    return programme::fill(error) && fillOrphans(error);
}

} // namespace

bool buildMeeting(QString* error)
{
    return platform::inTransaction(fill, error) &&
           platform::execSql(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"), {}, error);
}

} // namespace killtest
