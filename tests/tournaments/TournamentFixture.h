/*
 * Gives each tournament test its own temporary database and lets it answer the program's windows
 * from a script. SetUp points the shell state at the database's folder and clears the launchers
 * and tournament actions, and TearDown clears those again. A test stores rows or files with the
 * helpers, queues answers for the message windows it expects, runs the code, then checks the
 * tables and the recorded texts.
 */
#pragma once

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "tournaments/TournamentActions.h"
#include "tournaments/TournamentStore.h"

#include <QAction>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace testing_support {

// A fresh database and scripted seams, Spanish interface, no registrations.
class TournamentTest : public ::testing::Test {
protected:
    // A derived fixture that overrides this calls it first, as FormDatTest does, and only then
    // stores its own rows.
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        shell::clearLaunchers();
        tournaments::clearTournamentActions();
    }
    void TearDown() override
    {
        // Launchers and actions are held outside the fixture, so what a test registers would
        // otherwise outlast it.
        shell::clearLaunchers();
        tournaments::clearTournamentActions();
    }

    void writeFile(const QString& name, const QByteArray& bytes)
    {
        // The name is joined without a separator, so Ruta_Base has to end in one. Without the Text
        // flag the bytes are written as given, "\r\n" included.
        QFile f(shell::mod().Ruta_Base + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Answers the next message window ("Aceptar" or "Cancelar/Cerrar") and records its text.
    void answerNext(bool accept = false)
    {
        // Queue one answer per expected window, in order, before the action that opens them: a
        // refused replacement takes answerNext(true) for the question, then answerNext() for the
        // error.
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }
    // The text as the message window shows a Spanish message.
    static QString shown(const QString& spanish) { return shell::messageText(spanish); }

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        // A failed assertion leaves only this helper; the calling test runs on, marked as failed.
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }
    static QVariant value(const QString& sql, const QVariantList& params = {})
    {
        // No result becomes a null QVariant, which reads as "" or 0.
        return platform::scalar(sql, params).value_or(QVariant());
    }
    static int count(const QString& table, const QString& where = QStringLiteral("1"),
                     const QVariantList& params = {})
    {
        // Table and condition become part of the SQL text; only params are bound, one for each "?"
        // in the condition.
        return value(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(table, where), params)
            .toInt();
    }

    // A tournament row with the categories Mayores and U23; country and end date come from
    // a key of the usual form, else "ARG" and the start date.
    static void insertTournament(const QString& key, const QString& name, const QString& level,
                                 const QString& inicio,
                                 const QString& lugar = QStringLiteral("CBA"),
                                 const QString& programme = {}, const QString& automatico = "X")
    {
        // A key such as "T1" gives one part, so the fallbacks apply. Hyphens inside a date would
        // split it and shift parts[3].
        const QStringList parts = key.split(u'-');
        const QString pais = parts.size() >= 15 ? parts[0] : QStringLiteral("ARG");
        const QString fin = parts.size() >= 15 ? parts[3] : inicio;
        exec(QStringLiteral(
                 "INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, organiza, "
                 "fiscaliza, mayores, Sub_23, tipo_nivel, tipo_equipo, Automatico, "
                 "pista_cubierta, Prueba_del_Torneo, controlpista, otr) "
                 "VALUES (?, ?, ?, ?, ?, ?, 'Org', 'Fis', 'X', 'X', ?, 'Club', ?, "
                 "'-', ?, 'Electronico', '-')"),
             {key, name, lugar, pais, inicio, fin, level, automatico, programme});
    }

    // Every row of every table the tournament services touch, for before/after comparison.
    static QStringList snapshot()
    {
        QStringList rows;
        QStringList tables = tournaments::entryTables() + tournaments::eventTables();
        tables << "torneo"
               << "atleta"
               << "Club"
               << "Asociacion"
               << "Federacion_Provincial"
               << "Federacion_Nacional";
        for (const QString& table : tables) {
            QSqlQuery q(platform::Database::connection());
            // The fixed row order lets two snapshots be compared as plain lists.
            q.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
            while (q.next()) {
                // The leading table name keeps equal rows of two tables apart, and "<null>" keeps
                // NULL distinct from an empty text.
                QStringList cells{table};
                for (int i = 0; i < q.record().count(); ++i)
                    cells << (q.value(i).isNull() ? QStringLiteral("<null>")
                                                  : q.value(i).toString());
                rows << cells.join(u'|');
            }
        }
        return rows;
    }

    // Makes every change of `table` fail, for the rest of the connection's life.
    static void lockTable(const QString& table)
    {
        // SQLite triggers run per row, so an UPDATE or DELETE that matches no row still succeeds.
        // Being TEMP, they bind this connection only.
        for (const char* op : {"INSERT", "UPDATE", "DELETE"})
            exec(QStringLiteral("CREATE TEMP TRIGGER lock_%1_%2 BEFORE %2 ON %1 "
                                "BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END")
                     .arg(table, QString::fromLatin1(op)));
    }

    TempDatabase db;
    ScriptedSeams seams;
    // Texts pile up in the order the windows open; a test clears the list to count afresh.
    QStringList messages;
};

} // namespace testing_support
