#include "platform/db/Database.h"

#include "platform/db/EngineErrors.h"
#include "platform/db/FileStamp.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <filesystem>
#include <sqlite3.h>

namespace platform {
namespace {
const QString kMainConnection = QStringLiteral("velmarok");
// How long a statement waits for another program's lock before it is refused.
constexpr int kStatementWaitMs = 5000;
// How long the start-up waits before it says the file is in use.
constexpr int kStartWaitMs = 2000;

QString g_stampBeforeOpen;
qint64 g_dataVersionAtOpen = -1;

qint64 dataVersion(const QSqlDatabase& db)
{
    return scalar(db, QStringLiteral("PRAGMA data_version")).value_or(QVariant(-1)).toLongLong();
}

// Whether this program may write the file, found out at once rather than at the first
// save: another program may hold it locked, the file or its folder may be read-only.
// Empty when it may.
QString writeRefusal(const QSqlDatabase& db)
{
    sqlite3* handle = Database::handleOf(db);
    // The folder takes the journal beside the file.
    if (sqlite3_db_readonly(handle, "main") == 1 ||
        !QFileInfo(QFileInfo(db.databaseName()).absolutePath()).isWritable())
        return engineRefusal(SQLITE_READONLY, {});
    sqlite3_busy_timeout(handle, kStartWaitMs);
    const int rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    const QString refusal = rc == SQLITE_OK ? QString() : refusalOf(handle);
    if (rc == SQLITE_OK)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_busy_timeout(handle, kStatementWaitMs);
    return refusal;
}

} // namespace

sqlite3* Database::handleOf(const QSqlDatabase& db)
{
    if (!db.isValid() || !db.driver())
        return nullptr;
    const QVariant v = db.driver()->handle();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

QSqlDatabase Database::openConnection(const QString& filePath, const QString& connectionName,
                                      QString* error)
{
    return openConnection(filePath, connectionName, false, error);
}

QSqlDatabase Database::openConnection(const QString& filePath, const QString& connectionName,
                                      bool mustWrite, QString* error)
{
    // Every connection lives on the interface thread: no locking inside the engine.
    // (Only possible before the engine's first use; later calls change nothing.)
    static const bool singleThreaded = sqlite3_config(SQLITE_CONFIG_MULTITHREAD) == SQLITE_OK;
    Q_UNUSED(singleThreaded);
    if (QSqlDatabase::contains(connectionName)) {
        QSqlDatabase::database(connectionName, false).close();
        QSqlDatabase::removeDatabase(connectionName);
    }
    const QFileInfo info(filePath);
    if (!QDir().mkpath(info.absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create folder %1").arg(info.absolutePath());
        return {};
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(filePath);
    // Lets ATTACH take a "file:...?mode=ro" name, so that a file from outside is only read.
    // A plain path (every path the program opens) means what it always meant.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) {
        if (error)
            *error = refusalOf(db);
        return {};
    }
    if (!registerSqlFunctions(handleOf(db))) {
        if (error)
            *error = QStringLiteral("cannot register the SQL functions");
        db.close();
        return {};
    }
    // Before any statement that would wait for a lock.
    if (mustWrite) {
        if (const QString refusal = writeRefusal(db); !refusal.isEmpty()) {
            if (error)
                *error = refusal;
            db.close();
            return {};
        }
    }
    sqlite3_busy_timeout(handleOf(db), kStatementWaitMs);
    // A single desktop user: write-ahead journal without a disk flush per save keeps
    // each grid save fast; the file stays consistent after a crash.
    execSql(db, QStringLiteral("PRAGMA journal_mode=WAL"));
    execSql(db, QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Whole meetings fit in memory: a larger page cache and memory-mapped reads.
    execSql(db, QStringLiteral("PRAGMA cache_size=-65536"));
    execSql(db, QStringLiteral("PRAGMA mmap_size=268435456"));
    return db;
}

bool Database::open(const QString& path, QString* error)
{
    close();
    g_stampBeforeOpen = databaseFileStamp(path);
    QSqlDatabase db = openConnection(path, kMainConnection, true, error);
    if (!db.isValid() || !db.isOpen())
        return false;
    QStringList warnings;
    if (!schema::ensure(db, error, &warnings)) {
        close();
        return false;
    }
    for (const QString& w : warnings)
        qWarning("index not created: %s", qUtf8Printable(w));
    g_dataVersionAtOpen = dataVersion(db);
    return true;
}

QString Database::stampBeforeOpen()
{
    return g_stampBeforeOpen;
}

bool Database::changedByOthers()
{
    return !isOpen() || dataVersion(connection()) != g_dataVersionAtOpen;
}

void Database::close()
{
    if (!QSqlDatabase::contains(kMainConnection))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(kMainConnection, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(kMainConnection);
}

bool Database::isOpen()
{
    return QSqlDatabase::contains(kMainConnection) &&
           QSqlDatabase::database(kMainConnection, false).isOpen();
}

QSqlDatabase Database::connection()
{
    return QSqlDatabase::database(kMainConnection, false);
}

QString Database::filePath()
{
    return connection().databaseName();
}

sqlite3* Database::handle()
{
    return handleOf(connection());
}

bool Database::reindex(QString* error)
{
    return reindex(connection(), error);
}

bool Database::reindex(const QSqlDatabase& db, QString* error)
{
    return reindex(db, {}, error);
}

bool Database::reindex(const QSqlDatabase& db, const std::function<void(int, int)>& progress,
                       QString* error)
{
    if (!handleOf(db)) {
        if (error)
            *error = QStringLiteral("the database is not open");
        return false;
    }
    // The connection's NOCASE is ours (registered when it was opened), so REINDEX sorts
    // by it. Table by table, each step told, all in one transaction, so a failure leaves
    // every index as it was; one table's indexes at a time also keeps the sorting's memory
    // to the largest table's.
    QStringList tables;
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT DISTINCT tbl_name FROM sqlite_schema WHERE type = "
                                   "'index' ORDER BY tbl_name"))) {
            if (error)
                *error = refusalOf(q);
            return false;
        }
        while (q.next())
            tables << q.value(0).toString();
    }
    return inTransaction(
        db,
        [&](QString* why) {
            for (int i = 0; i < tables.size(); ++i) {
                if (progress)
                    progress(i, tables.size());
                if (!execSql(db, QStringLiteral("REINDEX ") + quoteIdentifier(tables[i]), {}, why))
                    return false;
            }
            if (progress)
                progress(tables.size(), tables.size());
            return true;
        },
        error);
}

bool Database::backupTo(const QString& targetPath, QString* error)
{
    sqlite3* source = handle();
    if (!source) {
        if (error)
            *error = QStringLiteral("the database is not open");
        return false;
    }
    QDir().mkpath(QFileInfo(targetPath).absolutePath());
    const QString partial = targetPath + QStringLiteral(".part");
    QFile::remove(partial);
    sqlite3* target = nullptr;
    int rc = sqlite3_open(QFile::encodeName(partial).constData(), &target);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(target, "main", source, "main");
        if (b) {
            sqlite3_backup_step(b, -1);
            // The copy's outcome is the one finish returns; the target's own error code
            // is reset by then.
            rc = sqlite3_backup_finish(b);
        } else {
            rc = sqlite3_errcode(target);
        }
        // A copy is a single self-contained file.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(target, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK && error) {
        const QString message = QString::fromUtf8(target ? sqlite3_errmsg(target) : "");
        *error = message.isEmpty() || message == QLatin1String("not an error")
                     ? QString::fromUtf8(sqlite3_errstr(rc))
                     : message;
    }
    sqlite3_close(target);
    if (rc != SQLITE_OK) {
        QFile::remove(partial);
        return false;
    }
    // rename() replaces the target in one step: an earlier backup stays whole until then.
    std::error_code renameError;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(targetPath).toStdString(), renameError);
    if (renameError) {
        if (error)
            *error = QStringLiteral("cannot write %1: %2")
                         .arg(targetPath, QString::fromStdString(renameError.message()));
        QFile::remove(partial);
        return false;
    }
    return true;
}

} // namespace platform
