#pragma once

// Shared set-up of the athletes tests: a fresh database and base folder, scripted
// modal windows, and helpers that put athletes and their entries in place.
#include "athletes/AthleteReferences.h"
#include "athletes/EntriesLink.h"
#include "athletes/FormAtle.h"
#include "athletes/LicenceService.h"
#include "athletes/Register.h"
#include "platform/db/DataControl.h"
#include "platform/db/Sql.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "shell/Settings.h"
#include "shell/Translation.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace athletes_test {

using platform::execSql;
using platform::scalar;

class AthletesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        shell::clearLaunchers();
        athletes::clearEntriesLink();
        athletes::licence() = {};
        athletes::licenceHttpOptions() = {};
    }
    void TearDown() override
    {
        athletes::unloadFormAtle();
        shell::clearLaunchers();
        EXPECT_TRUE(seams.modalHandlers.empty()) << "a scripted window was not shown";
    }

    static void insertAthlete(const QString& country, const QString& document, const QString& name,
                              const QString& year = "1990")
    {
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre, sexo, \"Año\", pais, Num_dni, "
                            "Tipo_dni, Club, asociacion, federacionpro, federacionnac) "
                            "VALUES (?, ?, 'M', ?, ?, ?, 'DNI', 'CLU', 'ASO', 'FP', 'FN')",
                            {country + "-" + document, name, year, country, document}));
    }

    // One entry of `key` in every key column: a row in each individual entry table and
    // eight relay teams, the athlete as member 1 of the first ... member 8 of the last.
    static void enterEverywhere(const QString& key, const QString& tournament = "T1")
    {
        for (const athletes::KeyColumn& k : athletes::athleteKeyColumns()) {
            if (k.individual) {
                ASSERT_TRUE(execSql(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor) "
                                                   "VALUES (?, ?, ?)")
                                        .arg(k.table),
                                    {tournament + "-" + k.table, key, tournament}));
                continue;
            }
            QVariantList members;
            for (int m = 1; m <= 8; ++m)
                members << (k.column == QStringLiteral("id_atl_%1").arg(m)
                                ? key
                                : QStringLiteral("OTRO-%1").arg(m));
            ASSERT_TRUE(execSql("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, "
                                "id_atl_3, id_atl_4, id_atl_5, id_atl_6, id_atl_7, id_atl_8) "
                                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                                QVariantList{tournament + "-" + k.column, tournament} + members));
        }
    }

    // `expression` over every athlete, in the order of their names, joined by blanks.
    static QString everyAthlete(const QString& expression)
    {
        return scalar("SELECT group_concat(" + expression +
                      ", ' ') FROM (SELECT * FROM atleta ORDER BY nombre)")
            ->toString();
    }

    // Rows holding exactly `key` (letter case counting) in each of the 17 key columns.
    static QList<int> keyCounts(const QString& key)
    {
        QList<int> counts;
        for (const athletes::KeyColumn& k : athletes::athleteKeyColumns())
            counts << scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE BINARY")
                                 .arg(k.table, k.column),
                             {key})
                          ->toInt();
        return counts;
    }

    // Answers the next message window and records what it said.
    void answerNext(bool accept = false)
    {
        seams.onNext<shell::FormAten>([this, accept](shell::FormAten& box) {
            messages << box.men();
            (accept ? box.CmdAceMen : box.cmdCerMen)->trigger();
            return box.result();
        });
    }
    // A message as the message window shows it.
    static QString shown(const QString& spanish) { return shell::titleCase(spanish); }

    // The athletes window as the main menu prepares it.
    athletes::FormAtle& openRegister()
    {
        shell::FormMen().AuxAtl = 10;
        athletes::FormAtle& w = athletes::formAtle();
        w.Rut_Carg_FormAtle();
        return w;
    }
    static void search(athletes::FormAtle& w, const QString& text)
    {
        w.txtBus->setText(text);
        w.CmdBus_Click();
    }
    // The window asks the licence service beside the event loop: lets its answers come.
    static void settle(athletes::FormAtle& w)
    {
        ASSERT_TRUE(QTest::qWaitFor([&w] { return !w.licenceCallsPending(); }, 10000));
    }

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
    QStringList messages;
};

} // namespace athletes_test
