#pragma once

#include "marks/MarksState.h"
#include "platform/db/Sql.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace testing_support {

// A fresh database, Spanish interface, scripted seams, the marks state of a new run and
// helpers that write tournaments, athletes, events and entries as the program stores them.
class MarksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        freshShellState(db.baseFolder());
        marks::resetMarksState();
    }
    void TearDown() override { marks::resetMarksState(); }

    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }
    // A tournament starting on `start` ("dd/mm/yyyy"); `kind` "X" for a tournament, "-" for
    // a hand-entered mark; `indoor` as stored (Null: never set).
    static void tournament(const QString& key, const QString& start, const QVariant& indoor = "-",
                           const QString& place = "CBA", const QString& kind = "X")
    {
        exec("INSERT INTO torneo (id_tor, nombre, lugar, pais, inicio, fin, Automatico, "
             "pista_cubierta) VALUES (?, 'Copa', ?, 'ARG', ?, ?, ?, ?)",
             {key, place, start, start, kind, indoor});
    }
    static void athlete(const QString& key, const QString& name, const QString& sex,
                        const QString& year)
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\") VALUES (?, ?, ?, "
             "'01', '02', ?)",
             {key, name, sex, year});
    }
    // An event row of `table`; `extra` are further columns with their values.
    static void eventRow(const QString& table, const QString& key, const QString& name,
                         const QString& date, const QVariantMap& extra = {})
    {
        QStringList columns{"id_pru", "nombre", "fecha"};
        QVariantList values{key, name, date};
        for (auto it = extra.begin(); it != extra.end(); ++it) {
            columns << it.key();
            values << it.value();
        }
        insert(table, columns, values);
    }
    // An entry of athlete `athlete` in event `key` of tournament `tournament` with team codes
    // C1/A1/BA/ARG unless `extra` says otherwise.
    static void entry(const QString& table, const QString& key, const QString& tournament,
                      const QString& athlete, const QVariant& mark, const QVariantMap& extra = {})
    {
        QVariantMap values{{"id_pru", key},         {"id_tor", tournament},   {"id_atl", athlete},
                           {"marca", mark},         {"Club", "C1"},           {"asociacion", "A1"},
                           {"federacionpro", "BA"}, {"federacionnac", "ARG"}, {"observacion", ""}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            values.insert(it.key(), it.value());
        insert(table, values.keys(), values.values());
    }
    static void insert(const QString& table, const QStringList& columns, const QVariantList& values)
    {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << "?";
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, columns.join(", "), marks.join(", ")),
             values);
    }

    TempDatabase db;
    ScriptedSeams seams;
};

} // namespace testing_support
