// A backup to restore: any bytes at all. A restore either goes through, leaving a sound
// working file in its own encoding with none of the backup's triggers and views (tables and
// indexes only, stored as the engine writes them), the upgrade's columns and an account an
// administrator can sign in with, or leaves the working file as it was; either way no
// working copy is left, and the backup is only read.
#include "FuzzInput.h"
#include "maintenance/Backups.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "shell/SchemaUpgrade.h"
#include "signin/Accounts.h"

#include <QFile>

namespace {

// What the working file holds, enough to tell a change.
QString fingerprint()
{
    return platform::scalar(
               QStringLiteral("SELECT (SELECT count(*) FROM atleta) || '|' || (SELECT "
                              "count(*) FROM torneo) || '|' || (SELECT count(*) FROM "
                              "sqlite_schema) || '|' || ifnull((SELECT group_concat(id_atl) "
                              "FROM atleta), '') || '|' || ifnull((SELECT group_concat(id_tor) "
                              "FROM torneo), '')"))
        .value_or(QVariant())
        .toString();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzz::inputBytes(data, size);
    const QString folder = fuzz::scratchFolder();
    static const bool opened = platform::Database::open(folder + QStringLiteral("work.db"));
    FUZZ_CHECK(opened);
    const QString file = folder + QStringLiteral("copia.db");
    fuzz::writeFile(file, bytes);

    const QString before = fingerprint();
    QString error;
    if (maintenance::restoreFrom(file, &error)) {
        FUZZ_CHECK(platform::scalar(QStringLiteral("PRAGMA quick_check"))
                       .value_or(QVariant())
                       .toString() == QLatin1String("ok"));
        // Whatever type or name a row stores: the engine parses a trigger from a row whose
        // type reads "trigger" in any letters, its name a BLOB.
        FUZZ_CHECK(platform::scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE NOT "
                                                   "(typeof(type) = 'text' AND type IN ('table', "
                                                   "'index') AND typeof(name) = 'text' AND "
                                                   "typeof(tbl_name) = 'text')"))
                       .value_or(-1)
                       .toInt() == 0);
        // The working file keeps its encoding, and its tables the upgrade's columns.
        FUZZ_CHECK(platform::scalar(QStringLiteral("PRAGMA encoding")).value_or(QVariant()) ==
                   QStringLiteral("UTF-8"));
        FUZZ_CHECK(!shell::missingUpgradeColumn(platform::Database::connection()));
        FUZZ_CHECK(signin::administratorCanSignIn(platform::Database::connection()) == true);
        FUZZ_CHECK(platform::execSql(QStringLiteral("INSERT INTO atleta (id_atl) VALUES "
                                                    "('fuzz-probe')")) &&
                   platform::execSql(QStringLiteral("DELETE FROM atleta WHERE id_atl = "
                                                    "'fuzz-probe'")));
    } else {
        FUZZ_CHECK(!error.isEmpty());
        FUZZ_CHECK(fingerprint() == before);
    }
    const QString staging = platform::Database::filePath() + platform::files::kRestoreStagingSuffix;
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        FUZZ_CHECK(!QFile::exists(staging + QLatin1String(companion)));

    QFile read(file);
    FUZZ_CHECK(read.open(QIODevice::ReadOnly) && read.readAll() == bytes);
    FUZZ_CHECK(!QFile::exists(file + QStringLiteral("-wal")));
    FUZZ_CHECK(!QFile::exists(file + QStringLiteral("-journal")));
    return 0;
}
