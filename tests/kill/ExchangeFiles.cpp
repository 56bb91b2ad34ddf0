#include "ExchangeFiles.h"

#include "exchange/ExchangeFile.h"
#include "platform/db/Database.h"

#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace killtest {
namespace {

QString exchangeFileBeside(const QString& databaseFile)
{
    return QFileInfo(databaseFile).absolutePath() + QStringLiteral("/envio.db");
}

} // namespace

bool sendBeside(const QString& tournament, QString* error)
{
    const QString file = exchangeFileBeside(platform::Database::filePath());
    QFile::remove(file);
    exchange::SendChoice choice;
    choice.mode = exchange::SendChoice::ByTournament;
    choice.idTor = tournament;
    const exchange::CopyOutcome out = exchange::buildExchangeFile(choice, file);
    *error = out.error;
    return out.ok;
}

qint64 sentTournaments(const CheckedFile& f)
{
    const QString file = exchangeFileBeside(f.db().databaseName());
    if (!QFileInfo::exists(file))
        return 0;
    sqlite3* db = nullptr;
    qint64 rows = -1;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT (SELECT integrity_check = 'ok' FROM pragma_integrity_check), "
                          "(SELECT count(*) FROM torneo WHERE vivo = 'S')";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_int(st, 0) == 1)
            rows = sqlite3_column_int64(st, 1);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

} // namespace killtest
