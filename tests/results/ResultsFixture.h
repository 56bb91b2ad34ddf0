#pragma once

#include "platform/db/Sql.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/Translation.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "tournaments/TournamentActions.h"

#include <gtest/gtest.h>

namespace testing_support {

// A fresh database, scripted seams, Spanish interface, nothing registered, and helpers
// that write the rows the results window reads.
class ResultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        shell::clearLaunchers();
        tournaments::clearTournamentActions();
        results::clearResultsCommands();
    }
    void TearDown() override
    {
        results::clearResultsCommands();
        tournaments::clearTournamentActions();
    }

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }
    // An athlete born in `year`.
    static void athlete(const QString& id, const QString& name, const QString& year,
                        const QString& sex = "M")
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", Club) "
             "VALUES (?, ?, ?, '01', '02', ?, 'CLU')",
             {id, name, sex, year});
    }
    // An event row of `table`.
    static void event(const QString& table, const QString& key, const QString& name = {})
    {
        exec(QString("INSERT INTO %1 (id_pru, nombre) VALUES (?, ?)").arg(table), {key, name});
    }
    // An entry of athlete `id` in event `key` of tournament "T".
    static void entry(const QString& table, const QString& key, const QString& id,
                      const QString& mark = {}, const QString& place = {}, const QString& best = {})
    {
        exec(QString("INSERT INTO %1 (id_pru, id_atl, id_tor, marca, puesto, mejor_marca) "
                     "VALUES (?, ?, 'T', ?, ?, ?)")
                 .arg(table),
             {key, id, mark.isNull() ? QVariant() : mark, place.isNull() ? QVariant() : place,
              best.isNull() ? QVariant() : best});
    }

    // Answers the next message window and records its text.
    void answerNext(bool accept = false)
    {
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }

    TempDatabase db;
    ScriptedSeams seams;
    QStringList messages;
};

} // namespace testing_support
