#pragma once

#include "support/AnotherTool.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace testing_support {

// The tables of an exchange file as the tests write them, with the columns the merge
// reads (the key columns first, as the sender keeps them).
inline const char* const kReceivedTables =
    "CREATE TABLE torneo (id_tor TEXT, Nombre TEXT, Inicio TEXT, Fin TEXT, Automatico TEXT, "
    "vivo TEXT);"
    "CREATE TABLE atleta (id_atl TEXT, Nombre TEXT, Club TEXT, asociacion TEXT, "
    "federacionpro TEXT, federacionnac TEXT);"
    "CREATE TABLE salto (id_pru TEXT, nombre TEXT);"
    "CREATE TABLE salto_tor_atl (id_pru TEXT, id_atl TEXT, id_tor TEXT, marca TEXT);"
    "CREATE TABLE marcha (id_pru TEXT, nombre TEXT);"
    "CREATE TABLE marcha_tor_atl (id_pru TEXT, id_atl TEXT, id_tor TEXT, marca TEXT);"
    "CREATE TABLE posta (id_pru TEXT, nombre TEXT);"
    "CREATE TABLE posta_tor_atl (id_pru TEXT, id_tor TEXT, id_atl_1 TEXT, id_atl_2 TEXT, "
    "id_atl_3 TEXT, id_atl_4 TEXT, id_atl_5 TEXT, Nombre TEXT);";

// Writes a database file as another program would (rollback journal, our collation
// unknown) from `script`.
inline void writeDatabaseFile(const QString& file, const QByteArray& script)
{
    QFile::remove(file);
    ASSERT_TRUE(runAsAnotherTool(file, script.constData()));
}

inline QByteArray fileBytes(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace testing_support
