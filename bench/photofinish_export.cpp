// The photo-finish event files of a tournament of about 3,000 entries on a meeting-sized
// file (100,000 athletes and 1,000,000 entries of other tournaments): the walk over every
// heat its programme offers, the rows of each heat with athletes, the four texts, and the
// files written.
#include "photofinish/EventFiles.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "MeetingDatabase.h"

namespace {

const QString kTournament = QStringLiteral("ARG-CBA-10/03/2026-Nacional-Club");

struct BenchEvent {
    const char* name;
    const char* table;  // event table
    const char* timing; // "" for untimed events
    QStringList rounds; // each holds `perRound` entrants
    int perRound;
};

tournaments::Tournament tournament()
{
    tournaments::Tournament t;
    t.exists = true;
    t.id_tor = kTournament;
    t.nombre = "Bench";
    t.pais = "ARG";
    t.inicio = "10/03/2026";
    t.fin = "12/03/2026";
    t.controlpista = "Electronico";
    t.tipo_equipo = "Club";
    t.mayores = true;
    t.juveniles = true;
    return t;
}

const std::vector<BenchEvent>& events()
{
    static const std::vector<BenchEvent> all = [] {
        QStringList heats;
        for (int i = 1; i <= 11; ++i)
            heats << QStringLiteral("Serie_%1").arg(i);
        heats << "Final_A";
        const QStringList groups{"Serie_1", "Serie_2", "Serie_3", "Final_A"};
        std::vector<BenchEvent> e;
        for (const char* name : {"100", "200", "400", "800", "1500"})
            e.push_back({name, "velocidad_medio_fondo_fondo", "Electronico", heats, 8});
        for (const char* name : {"Largo", "Alto"})
            e.push_back({name, "salto", "", groups, 15});
        for (const char* name : {"Bala", "Jabalina"})
            e.push_back({name, "lanzamiento", "", groups, 15});
        e.push_back({"Posta 4x100", "posta", "Electronico", {"Serie_1", "Serie_2"}, 8});
        return e;
    }();
    return all;
}

// Events, programme and entries of the tournament; returns the number of entries.
int prepareTournament(tournaments::Tournament& t)
{
    platform::Transaction tx;
    int entries = 0;
    int athlete = 0;
    for (const char* category : {"Mayores", "U20"}) {
        for (const char* sex : {"M", "F"}) {
            for (const BenchEvent& e : events()) {
                QString event = QStringLiteral("%1-%2-%3-").arg(category, sex, e.name);
                if (*e.timing)
                    event += QString::fromLatin1(e.timing) + u'-';
                t.Pruebas += event.toUpper() + QStringLiteral("\r\n");
                const QString table = QString::fromLatin1(e.table);
                for (const QString& round : e.rounds) {
                    const QString key = kTournament + u'-' + event + round;
                    platform::execSql(
                        QStringLiteral("INSERT INTO %1 (id_pru, nombre) VALUES (?, ?)").arg(table),
                        {key, e.name});
                    for (int lane = 1; lane <= e.perRound; ++lane, ++athlete, ++entries) {
                        const QString bib = QString::number(1000 + athlete);
                        if (table == "posta")
                            platform::execSql(
                                "INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, numero, "
                                "Nombre, Club, Andanivel) VALUES (?, ?, ?, ?, ?, 'C1', ?)",
                                {key, kTournament, bench::athleteKey(athlete), bib,
                                 QStringLiteral("Equipo %1").arg(athlete), lane});
                        else
                            platform::execSql(
                                QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, "
                                               "numero, Club, asociacion, federacionpro, "
                                               "federacionnac%2) VALUES (?, ?, ?, ?, 'C1', 'A1', "
                                               "'FP', 'ARG'%3)")
                                    .arg(table,
                                         table == "salto" || table == "lanzamiento"
                                             ? QString()
                                             : QStringLiteral(", Andanivel"),
                                         table == "salto" || table == "lanzamiento"
                                             ? QString()
                                             : QStringLiteral(", ?")),
                                {key, bench::athleteKey(athlete), kTournament, bib, lane});
                    }
                }
            }
        }
    }
    tx.commit();
    return entries;
}

tournaments::Tournament g_tournament = tournament();
int g_entries = 0;

void ExportEventFiles(benchmark::State& state)
{
    QTemporaryDir out;
    size_t bytes = 0;
    for (auto _ : state) {
        QString error;
        const std::optional<photofinish::EventFiles> files =
            photofinish::buildEventFiles(g_tournament, {}, &error);
        if (!files) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        if (photofinish::writeEventFiles(out.path() + u'/', *files)) {
            state.SkipWithError("a file could not be written");
            break;
        }
        bytes = files->events.size();
    }
    state.counters["entries"] = g_entries;
    state.counters["Lynx.Evt chars"] = static_cast<double>(bytes);
}
BENCHMARK(ExportEventFiles)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return bench::runOnMeetingDatabase(argc, argv,
                                       [] { g_entries = prepareTournament(g_tournament); });
}
