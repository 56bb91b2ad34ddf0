#pragma once

#include "entries/EntryRequest.h"
#include "signin/SignedIn.h"
#include "support/SqlRows.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentFixture.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace testing_support {

// The tournament every entries test works in, and one that nothing may touch.
inline const QString T = QStringLiteral("ARG-CBA-01/03/2026-03/03/2026-Nacional-Club");
inline const QString T2 = QStringLiteral("ARG-ROS-01/03/2026-03/03/2026-Nacional-Club");

// A fresh database with two tournaments and a few athletes, scripted seams (the clock
// reads 14/03/2026), Spanish interface, nobody signed in.
class EntriesTest : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        signin::resetSignedIn();
        insertTournament(T, "Copa Provincial", "Nacional", "01/03/2026", "CBA",
                         "PRUEBAS DEL TORNEO \r\n");
        insertTournament(T2, "Trofeo", "Nacional", "01/03/2026", "ROS", "PRUEBAS DEL TORNEO \r\n");
        for (const auto& [key, name, sex] : {std::tuple{"A1", "Ana Perez", "F"},
                                             {"A2", "Berta Gomez", "F"},
                                             {"A3", "Carla Diaz", "F"},
                                             {"A4", "Dora Ruiz", "F"},
                                             {"A5", "Eva Sosa", "F"},
                                             {"M1", "Mario Lopez", "M"}})
            exec("INSERT INTO atleta (id_atl, nombre, sexo) VALUES (?, ?, ?)",
                 {QString::fromLatin1(key), QString::fromLatin1(name), QString::fromLatin1(sex)});
    }
    void TearDown() override
    {
        tournaments::unloadFormTor();
        signin::resetSignedIn();
        TournamentTest::TearDown();
    }

    // An entry request of athlete A1 for the women's event, ready to be written.
    static entries::EntryRequest request(const QString& event, const QString& timing = {})
    {
        entries::EntryRequest r;
        r.event = {T, "Mayores", "F", event, timing, !timing.isEmpty()};
        r.tournamentName = "Copa Provincial";
        r.tournamentStart = "01/03/2026";
        r.athleteKey = "A1";
        r.name = "Ana Perez";
        r.bib = "12";
        r.mark = "12.50";
        r.club = "CLU";
        r.asociacion = "ASO";
        r.federacionpro = "FPR";
        r.federacionnac = "ARG";
        r.remark = "obs";
        r.age = "25";
        r.sex = "F";
        r.profile = "Limitado";
        return r;
    }

    // The named columns of the rows that `sql` selects, "|"-joined, Null as "<null>".
    static QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        return testing_support::sqlRows(sql, params);
    }

    // The event-log rows, oldest first.
    static QStringList logRows() { return rows("SELECT Nombre FROM Visor ORDER BY id"); }

    // Every row the entry services may write, the event log included.
    static QStringList state() { return snapshot() + logRows(); }

    // Makes one kind of change of `table` fail, until unlocked.
    static void lockChanges(const QString& table, const char* operation)
    {
        exec(QStringLiteral("CREATE TEMP TRIGGER fail_%1_%2 BEFORE %2 ON %1 "
                            "BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END")
                 .arg(table, QString::fromLatin1(operation)));
    }
    static void unlockChanges(const QString& table, const char* operation)
    {
        exec(QStringLiteral("DROP TRIGGER fail_%1_%2").arg(table, QString::fromLatin1(operation)));
    }
};

} // namespace testing_support
