#pragma once

#include "entries/EntryRequest.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Translation.h"
#include "signin/SignedIn.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "tournaments/CurrentTournament.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace testing_support {

// The tournament every entries test works in, and one that nothing may touch.
inline const QString T = QStringLiteral("ARG-CBA-01/03/2026-03/03/2026-Nacional-Club");
inline const QString T2 = QStringLiteral("ARG-ROS-01/03/2026-03/03/2026-Nacional-Club");

// A fresh database with two tournaments and a few athletes, scripted seams (the clock
// reads 14/03/2026), Spanish interface.
class EntriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        signin::resetSignedIn();
        insertTournament(T, "Copa Provincial", "01/03/2026");
        insertTournament(T2, "Trofeo", "01/03/2026");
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
    }

    static void
    insertTournament(const QString& key, const QString& name, const QString& inicio,
                     const QString& programme = QStringLiteral("PRUEBAS DEL TORNEO \r\n"))
    {
        exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, tipo_nivel, "
             "tipo_equipo, Automatico, mayores, Prueba_del_Torneo, otr, pista_cubierta) "
             "VALUES (?, ?, 'CBA', 'ARG', ?, ?, 'Nacional', 'Club', 'X', 'X', ?, '-', '-')",
             {key, name, inicio, inicio, programme});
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

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }
    static QVariant value(const QString& sql, const QVariantList& params = {})
    {
        return platform::scalar(sql, params).value_or(QVariant());
    }
    static int count(const QString& table, const QString& where = QStringLiteral("1"),
                     const QVariantList& params = {})
    {
        return value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where), params)
            .toInt();
    }

    // The named columns of the rows that `sql` selects, "|"-joined, Null as "<null>".
    static QStringList rows(const QString& sql, const QVariantList& params = {})
    {
        QStringList out;
        QSqlQuery q(platform::Database::connection());
        platform::prepare(q, sql, params);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << cells.join(u'|');
        }
        return out;
    }

    // Every row of every table the entry services write, for before/after comparison.
    static QStringList snapshot()
    {
        QStringList all;
        for (const char* table : {"torneo",
                                  "velocidad_medio_fondo_fondo",
                                  "obstaculo",
                                  "salto",
                                  "lanzamiento",
                                  "marcha",
                                  "posta",
                                  "prueba_de_calle",
                                  "marathon",
                                  "Campo_a_Traves",
                                  "velocidad_medio_fondo_fondo_tor_atl",
                                  "obstaculo_tor_atl",
                                  "salto_tor_atl",
                                  "lanzamiento_tor_atl",
                                  "marcha_tor_atl",
                                  "posta_tor_atl",
                                  "prueba_de_calle_tor_atl",
                                  "marathon_tor_atl",
                                  "Campo_a_Traves_tor_atl",
                                  "combinadas_tor_atl",
                                  "Visor"})
            for (const QString& row :
                 rows(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)))
                all << QString::fromLatin1(table) + u'|' + row;
        return all;
    }

    // Makes one kind of change of `table` fail for the rest of the connection's life.
    static void lockTable(const QString& table, const char* operation)
    {
        exec(QStringLiteral("CREATE TEMP TRIGGER lock_%1_%2 BEFORE %2 ON %1 "
                            "BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END")
                 .arg(table, QString::fromLatin1(operation)));
    }

    static void unlockTable(const QString& table, const char* operation)
    {
        exec(QStringLiteral("DROP TRIGGER lock_%1_%2").arg(table, QString::fromLatin1(operation)));
    }

    // The event-log rows, oldest first.
    static QStringList logRows() { return rows("SELECT Nombre FROM Visor ORDER BY id"); }

    // Answers the next message window and records its text.
    void answerNext(bool accept)
    {
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }
    static QString shown(const QString& spanish)
    {
        return shell::titleCase(shell::Rut_Traducir_Texto(shell::titleCase(spanish)));
    }

    TempDatabase db;
    ScriptedSeams seams;
    QStringList messages;
};

} // namespace testing_support
