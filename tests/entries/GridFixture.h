#pragma once

#include "EntriesFixture.h"

namespace testing_support {

// The entries tests' database with helpers that write the rows the entries grid reads.
class GridTest : public EntriesTest {
protected:
    // An athlete born in `year`.
    static void athlete(const QString& id, const QString& name, const QString& year,
                        const QString& sex = "M")
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\") "
             "VALUES (?, ?, ?, '01', '02', ?)",
             {id, name, sex, year});
    }
    // The event row `key` of `table`.
    static void event(const QString& table, const QString& key, const QString& name = {})
    {
        exec(QString("INSERT INTO %1 (id_pru, nombre) VALUES (?, ?)").arg(table), {key, name});
    }
    // An entry of athlete `id` in event `key` of tournament T, with its declared mark and bib.
    static void entry(const QString& table, const QString& key, const QString& id,
                      const QString& best = {}, const QString& bib = {})
    {
        exec(QString("INSERT INTO %1 (id_pru, id_atl, id_tor, mejor_marca, numero, Club) "
                     "VALUES (?, ?, ?, ?, ?, 'CLU')")
                 .arg(table),
             {key, id, T, best.isNull() ? QVariant() : best, bib.isNull() ? QVariant() : bib});
    }
};

} // namespace testing_support
