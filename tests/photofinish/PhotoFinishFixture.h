/*
 * Gives tests a base class that starts each one on its own database, with the launchers and
 * results commands cleared. SetUp inserts no rows: a test calls fillSmallTournament() for them and
 * takes the matching tournament value from smallTournament(), the two being tied by kTor and by
 * the keys below. The row helpers build their SQL from the values given and pass it to exec(),
 * which fails the test on an SQL error. Notices are met by a handler that answerNext() arms
 * beforehand, and their texts gather in messages.
 */
#pragma once

// A fresh database with scripted seams and a small tournament whose programme has sprint
// heats with lanes (one heat empty between two with athletes), a long jump, a walk with
// its distance, a relay, two sub-events of a decathlon and a women's shot put.
#include "platform/db/Sql.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "tournaments/Tournament.h"

#include <QFile>
#include <gtest/gtest.h>

namespace photofinish_fixture {

inline const QString kTor = QStringLiteral("T");
// Ends in a dash because the round is added by the caller: kSprint + "Serie_1" gives
// "T-Mayores-M-100-Electronico-Serie_1". The other event keys already end in their round, Final_A.
inline const QString kSprint = QStringLiteral("T-Mayores-M-100-Electronico-");
inline const QString kLongJump = QStringLiteral("T-Mayores-M-Largo-Final_A");
inline const QString kWalk = QStringLiteral("T-Mayores-M-Marcha-Electronico-Final_A");
inline const QString kRelay = QStringLiteral("T-Mayores-M-Posta 4x100-Electronico-Final_A");
inline const QString kSub100 = QStringLiteral("T-Mayores-M-Decathlon-100-Final_A");
inline const QString kSubHighJump = QStringLiteral("T-Mayores-M-Decathlon-Alto-Final_A");
inline const QString kShotPut = QStringLiteral("T-Mayores-F-Bala-Final_A");

// The file of the fixtures folder.
inline QByteArray fixtureFile(const QString& name)
{
    QFile f(QStringLiteral(PHOTOFINISH_FILES "/") + name);
    // A file that can't be opened fails the test but doesn't stop it: the caller then gets empty
    // bytes.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

class PhotoFinishTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp at once and the test body is not run.
        ASSERT_TRUE(db.ok());
        testing_support::freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        shell::clearLaunchers();
        results::clearResultsCommands();
    }
    // Results commands are cleared on both sides of a test, so none registered by one test is left
    // for the next.
    void TearDown() override { results::clearResultsCommands(); }

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        // ASSERT_TRUE returns from exec() only, so the caller's later inserts still run after a
        // failed one; the test is marked failed with the database's own message.
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }
    static QVariant orNull(const char* value)
    {
        // A null pointer becomes an invalid QVariant, kept apart from an empty string, so a
        // missing code or mark is not stored as "".
        return value ? QVariant(QString::fromUtf8(value)) : QVariant();
    }
    static void athlete(const QString& id, const QString& name)
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\") "
             "VALUES (?, ?, 'M', '01', '02', '1995')",
             {id, name});
    }
    // An event row of `table`.
    static void event(const QString& table, const QString& key, const QString& name,
                      const QVariantList& extra = {}, const QString& extraColumns = {})
    {
        // One ", ?" is added for each value in `extra`, so `extraColumns` must name as many
        // columns in the same order. With "crono, combinada" and two values the text ends
        // "(id_pru, nombre, crono, combinada) VALUES (?, ?, ?, ?)".
        exec(QString("INSERT INTO %1 (id_pru, nombre%2) VALUES (?, ?%3)")
                 .arg(table, extraColumns.isEmpty() ? QString() : ", " + extraColumns,
                      QString(", ?").repeated(extra.size())),
             QVariantList{key, name} + extra);
    }
    // An entry of athlete `id` with its bib and codes; `lane` only for tables that have one.
    static void entry(const QString& table, const QString& key, const QString& id,
                      const QString& bib, std::initializer_list<const char*> codes,
                      const char* place = nullptr, const char* mark = nullptr, QVariant lane = {})
    {
        // Reads positions 0 to 3 without checking the size, so `codes` must hold four items: club,
        // association, then the two federations, with nullptr for one that is missing.
        const auto code = [&codes](int i) { return orNull(std::data(codes)[i]); };
        QString columns = "id_pru, id_atl, id_tor, numero, Club, asociacion, federacionpro, "
                          "federacionnac, puesto, marca";
        QVariantList values{key,     id,      kTor,    bib,           code(0),
                            code(1), code(2), code(3), orNull(place), orNull(mark)};
        // Without a lane the column is left out of the statement altogether, since naming
        // Andanivel would fail on a table that lacks it.
        if (lane.isValid()) {
            columns += ", Andanivel";
            values << lane;
        }
        // The placeholders are counted from `values`: ten without a lane, eleven with one.
        // chopped(2) drops the last ", ".
        exec(QString("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns, QString("?, ").repeated(values.size()).chopped(2)),
             values);
    }

    static tournaments::Tournament smallTournament()
    {
        // Only a value in memory: nothing here is written to the database.
        tournaments::Tournament t;
        t.exists = true;
        t.id_tor = kTor;
        t.nombre = "Copa Lynx";
        t.pais = "ARG";
        t.lugar = "CBA";
        t.inicio = "10/03/2026";
        t.fin = "11/03/2026";
        t.controlpista = "Electronico";
        t.tipo_equipo = QString::fromUtf8("Asociación");
        t.mayores = true;
        // The programme's lines are in capitals while the event keys are in mixed case, and the
        // decathlon has a single line for its two sub-events.
        t.Pruebas = " PRUEBAS DEL Copa Lynx\r\n---------------------------\r\n"
                    "MAYORES-M-100-ELECTRONICO-\r\nMAYORES-M-LARGO-\r\n"
                    "MAYORES-M-MARCHA-ELECTRONICO-\r\nMAYORES-M-POSTA 4X100-ELECTRONICO-\r\n"
                    "MAYORES-M-DECATHLON-\r\nMAYORES-F-BALA-\r\n";
        return t;
    }

    // The rows of smallTournament(): 29 athletes, heats 1, 3 and 10 and the final of the
    // 100 (heat 2 is empty, the hand-timed 100 is not in the programme), and one heat of
    // every other event.
    void fillSmallTournament()
    {
        const char* const names[] = {
            "Ana Paz",      "Bruno Diaz",   "Carlos Gil",  "Dario Luna",  "Perez, Juan",
            "Muñoz Ivan",   "Łukasz Nowak", "Hugo Sosa",   "Ivan Rios",   "Jose Vera",
            "Kevin Soto",   "Luis Mora",    "Mario Ruiz",  "Nico Paz",    "Oscar Ortiz",
            "Pablo Rey",    "Raul Leon",    "Sergio Cano", "Tomas Vidal", "Ulises Rojo",
            "Victor Gomez", "Walter Sanz",  "Xavier Mena", "Yago Pinto",  "Zoe Lima",
            "Alba Rua",     "Bea Cruz",     "Carla Sol",   "Dora Vaz"};
        // Ids follow the array from one, so names[0] is A1 and names[28] is A29. The bound must
        // change along with the list.
        for (int i = 0; i < 29; ++i)
            athlete(QString("A%1").arg(i + 1), QString::fromUtf8(names[i]));

        const QString vel = "velocidad_medio_fondo_fondo";
        const QString velEntries = "velocidad_medio_fondo_fondo_tor_atl";
        // As plain text "Serie_10" sorts before "Serie_2", so key order gives heats 1, 10, 2, 3
        // rather than their number order.
        for (const char* round : {"Serie_1", "Serie_2", "Serie_3", "Serie_10", "Final_A"})
            event(vel, kSprint + round, "100");
        event(vel, "T-Mayores-M-100-Manual-Final_A", "100");
        // Lanes go in as 5, 3, 4, so insertion order differs from lane order, which is A2, A5, A1.
        entry(velEntries, kSprint + "Serie_1", "A1", "101", {"CLA", "ASA", "FPA", "ARG"}, nullptr,
              nullptr, 5);
        entry(velEntries, kSprint + "Serie_1", "A2", "102", {"CLB", "ASB", nullptr, "ARG"}, nullptr,
              nullptr, 3);
        // Both this athlete's name and the club hold a comma inside the value.
        entry(velEntries, kSprint + "Serie_1", "A5", "105", {"CL,X", "ASA", "FPA", "ARG"}, nullptr,
              nullptr, 4);
        entry(velEntries, kSprint + "Serie_3", "A6", "106", {"CLA", "ASA", "FPA", "ARG"}, nullptr,
              nullptr, 2);
        // This athlete's name has a letter outside Latin-1, unlike the "ñ" of A6 in the same heat.
        entry(velEntries, kSprint + "Serie_3", "A7", "107", {"CLC", "ASC", "FPC", "POL"}, nullptr,
              nullptr, 1);
        entry(velEntries, kSprint + "Serie_10", "A3", "103", {"CLA", "ASA", "FPA", "ARG"}, nullptr,
              nullptr, 10);
        // A1 and A6 also have heat entries; the differing id_pru keeps the rows apart. The second
        // place is inserted before the first.
        entry(velEntries, kSprint + "Final_A", "A1", "101", {"CLA", "ASA", "FPA", "ARG"}, "02",
              "10.52", 4);
        entry(velEntries, kSprint + "Final_A", "A6", "106", {"CLA", "ASA", "FPA", "ARG"}, "01",
              "10.31", 5);
        entry(velEntries, "T-Mayores-M-100-Manual-Final_A", "A8", "108",
              {"CLA", "ASA", "FPA", "ARG"});

        event("salto", kLongJump, "Largo");
        // As text "10.02" sorts before "7.05", though it is the longer jump.
        entry("salto_tor_atl", kLongJump, "A9", "109", {"CLA", "ASA", "FPA", "ARG"}, nullptr,
              "7.05");
        entry("salto_tor_atl", kLongJump, "A10", "110", {"CLB", "ASB", "FPB", "ARG"}, nullptr,
              "10.02");

        event("marcha", kWalk, "Marcha", {"20000"}, "distancia");
        entry("marcha_tor_atl", kWalk, "A11", "111", {"CLA", "ASA", "FPA", "ARG"});

        event("posta", kRelay, "Posta 4x100");
        // A relay row is a team with four athlete ids, which entry() can't express, so the
        // statement is written out. Only the event key is bound, once per team.
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
             "numero, Nombre, Club, asociacion, federacionpro, federacionnac, Andanivel) VALUES "
             "(?, 'T', 'A12', 'A13', 'A14', 'A15', '201', '/Luis Mora/Mario Ruiz', 'CLA', 'ASA', "
             "'FPA', 'ARG', 6), "
             "(?, 'T', 'A16', 'A17', 'A18', 'A19', '202', '/Pablo Rey/Raul Leon', 'CLB', 'ASB', "
             "'FPB', 'ARG', 3)",
             {kRelay, kRelay});

        // This 100 shares its table with the sprint heats and is told apart by its key and by
        // `combinada`. A20 is entered in both sub-events under the same bib.
        event(vel, kSub100, "100", {"Manual", "Decathlon"}, "crono, combinada");
        entry(velEntries, kSub100, "A20", "120", {"CLA", "ASA", "FPA", "ARG"}, nullptr, nullptr, 2);
        event("salto", kSubHighJump, "Alto", {"Decathlon"}, "combinada");
        entry("salto_tor_atl", kSubHighJump, "A20", "120", {"CLA", "ASA", "FPA", "ARG"});

        event("lanzamiento", kShotPut, "Bala");
        entry("lanzamiento_tor_atl", kShotPut, "A27", "301", {"CLA", "ASA", "FPA", "ARG"}, "02",
              "14.10");
        entry("lanzamiento_tor_atl", kShotPut, "A28", "302", {"CLB", "ASB", "FPB", "ARG"}, "01",
              "15.20");
        entry("lanzamiento_tor_atl", kShotPut, "A29", "303", {"CLC", "ASC", "FPC", "ARG"}, "03",
              "9.80");
    }

    // Answers the next notice and records its text.
    void answerNext(bool accept = false)
    {
        // Must be armed before the code that opens the notice. The handler holds `this`, so it
        // relies on the fixture being alive when it runs, and it takes the text before triggering
        // the button.
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
    QStringList messages;
};

} // namespace photofinish_fixture
