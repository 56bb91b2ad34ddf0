#include "platform/db/Database.h"

#include "platform/Files.h"
#include "platform/Pace.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/FileStamp.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/Transaction.h"
#include "platform/text/Messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
using BackupProgress = std::function<void(qint64, qint64)>;
const QString kMainConnection = QStringLiteral("velmarok");
// How long a statement waits for another program's lock before it is refused.
constexpr int kStatementWaitMs = 5000;
// How long the start-up waits before it says the file is in use.
constexpr int kStartWaitMs = 2000;

QString g_stampBeforeOpen;
// The program connection's data_version when it last knew every commit to be its own (at
// open, and at the end of each OwnWrites span), and whether it has seen another's since.
qint64 g_ownDataVersion = -1;
bool g_othersCommitted = false;

// A connection's count of the commits other connections made (PRAGMA data_version): its
// own commits leave it as it was. -1 when it cannot be read.
qint64 dataVersionOf(sqlite3* db)
{
    sqlite3_stmt* s = nullptr;
    qint64 version = -1;
    if (db && sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        version = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return version;
}

qint64 dataVersion(const QSqlDatabase& db)
{
    return dataVersionOf(Database::handleOf(db));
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
    QString refusal = rc == SQLITE_OK ? QString() : refusalOf(handle);
    // The check's transaction ends here, whatever its start answered: left open, every
    // change of the connection would find itself inside a transaction no change opened.
    if (sqlite3_get_autocommit(handle) == 0 &&
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK &&
        refusal.isEmpty())
        refusal = refusalOf(handle);
    sqlite3_busy_timeout(handle, kStatementWaitMs);
    return refusal;
}

// What a re-index tells as it goes: the tables done, and the same again at most every
// tenth of a second (tick, the engine's progress call) while one table is rebuilt.
struct ReindexPacer {
    const std::function<void(int, int)>& progress;
    int done;
    int total;
    Pace pace{100};

    void told(int tables)
    {
        done = tables;
        if (progress)
            progress(done, total);
        pace.happened(); // the window's own painting is no part of the pause
    }
    static int tick(void* self)
    {
        auto* p = static_cast<ReindexPacer*>(self);
        if (p->pace.due())
            p->told(p->done);
        return 0;
    }
};
// Engine steps between two looks at the clock: a few microseconds of work.
constexpr int kReindexStepsBetweenCalls = 1000;

// A copy tells its progress about this many times, whatever its size...
constexpr qint64 kProgressSteps = 100;
// ...in steps of at least this many bytes, or pages through the engine.
constexpr qint64 kSmallestStepBytes = 1 << 20;
constexpr int kSmallestStepPages = 256;

// The reason of a failed call on a file, as the rename's failure is told.
QString fileRefusal(const QString& path, int code)
{
    // Shown inside the backup's own message: worded in the interface language, the path and
    // the system's reason put in after the look-up; a full disk worded as the engine's is.
    return messageFilled(QStringLiteral("no se pudo escribir el archivo %1: %2"),
                         {path, fileFault(code)});
}

// The reason of a copy into `path` that the engine refused with `code`: a full disk told as
// the file's own writes tell it, any other reason as the engine's faults are.
QString copyRefusal(const QString& path, int code, const QString& engineText)
{
    if ((code & 0xFF) == SQLITE_FULL)
        return fileRefusal(path, ENOSPC);
    return engineRefusal(code, engineText);
}

// A file descriptor closed with the object.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int d) : fd(d) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// Writes every page the program's connection has in its write-ahead journal into the file
// and empties the journal, without waiting for another program that still reads older
// pages from it: true when the journal is empty now (or there is none).
bool journalEmptied(sqlite3* db)
{
    sqlite3_busy_timeout(db, 0);
    const int rc =
        sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    sqlite3_busy_timeout(db, kStatementWaitMs);
    return rc == SQLITE_OK;
}

// Whether the read transaction `db` holds sees the database file alone: an empty (or no)
// write-ahead journal after it began. Another program's changes from then on go to the
// journal, and nothing is written back into the file while this read lasts; a journal
// that held pages of this snapshot could not have been emptied while it lasts.
bool readsTheFileAlone(sqlite3* db)
{
    const char* wal = sqlite3_filename_wal(sqlite3_db_filename(db, "main"));
    struct stat st;
    return wal && (::stat(wal, &st) != 0 ? errno == ENOENT : st.st_size == 0);
}

// A descriptor the engine holds open on the file `path`, found among the program's own;
// -1 when there is none to read from. It is only borrowed, never closed: closing any
// descriptor of the file would end every lock the program holds on it.
int enginesDescriptor(const char* path)
{
    struct stat file;
    DIR* listed = ::opendir("/proc/self/fd");
    if (!listed || ::stat(path, &file) != 0) {
        if (listed)
            ::closedir(listed);
        return -1;
    }
    int found = -1;
    while (const dirent* entry = ::readdir(listed)) {
        const int fd = std::atoi(entry->d_name);
        struct stat st;
        if (fd != ::dirfd(listed) && ::fstat(fd, &st) == 0 && st.st_dev == file.st_dev &&
            st.st_ino == file.st_ino && (::fcntl(fd, F_GETFL) & O_ACCMODE) != O_WRONLY) {
            found = fd;
            break;
        }
    }
    ::closedir(listed);
    return found;
}

// Copies `size` bytes of the database file of `source` from `offset` onto the end of `out`:
// within the kernel from the engine's own descriptor where there is one and the file
// systems allow it, else read through the engine's handle.
bool copyBytes(sqlite3_file* in, int& inKernel, qint64 offset, qint64 size, int out,
               QByteArray& buffer, const QString& to, QString* why)
{
    for (qint64 at = offset; at < offset + size;) {
        if (inKernel >= 0) {
            loff_t from = at;
            const ssize_t n =
                ::copy_file_range(inKernel, &from, out, nullptr, size_t(offset + size - at), 0);
            if (n > 0) {
                at += n;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n == 0 || (errno != EXDEV && errno != EINVAL && errno != ENOSYS &&
                           errno != EOPNOTSUPP && errno != EBADF)) {
                *why = fileRefusal(to, n < 0 ? errno : EIO);
                return false;
            }
            inKernel = -1;
        }
        const int count = int(std::min<qint64>(buffer.size(), offset + size - at));
        const int rc = in->pMethods->xRead(in, buffer.data(), count, at);
        if (rc != SQLITE_OK) {
            // The file cannot end before its size under the snapshot.
            *why = engineRefusal(rc, QString::fromUtf8(sqlite3_errstr(rc)));
            return false;
        }
        for (int written = 0; written < count;) {
            const ssize_t n = ::write(out, buffer.constData() + written, size_t(count - written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                *why = fileRefusal(to, n < 0 ? errno : EIO);
                return false;
            }
            written += int(n);
        }
        at += count;
    }
    return true;
}

// The database file of `source`, as the snapshot that reads it alone sees it, copied into
// the new file `to` in steps, each told. The disk starts writing each step at once; the
// one flush at the end waits for what is left.
bool copyFileBytes(sqlite3* source, const QString& to, const BackupProgress& progress, QString* why)
{
    sqlite3_file* in = nullptr;
    sqlite3_int64 total = 0;
    if (sqlite3_file_control(source, "main", SQLITE_FCNTL_FILE_POINTER, &in) != SQLITE_OK || !in ||
        !in->pMethods || in->pMethods->xFileSize(in, &total) != SQLITE_OK) {
        *why = refusalOf(source);
        return false;
    }
    const Descriptor out(
        ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.fd < 0) {
        *why = fileRefusal(to, errno);
        return false;
    }
    int inKernel = enginesDescriptor(sqlite3_db_filename(source, "main"));
    const qint64 step = std::max(kSmallestStepBytes, total / kProgressSteps);
    QByteArray buffer(int(std::min<qint64>(step, total)), Qt::Uninitialized);
    for (qint64 done = 0; done < total;) {
        const qint64 size = std::min<qint64>(step, total - done);
        if (!copyBytes(in, inKernel, done, size, out.fd, buffer, to, why))
            return false;
        ::sync_file_range(out.fd, done, size, SYNC_FILE_RANGE_WRITE);
        done += size;
        if (progress)
            progress(done, total);
    }
    if (total == 0 && progress)
        progress(0, 0);
    return true;
}

// The open database copied page by page through the engine into the new file `to`, in
// steps, each told: for a snapshot that reads pages from the write-ahead journal too.
bool copyThroughEngine(sqlite3* source, const QString& to, const BackupProgress& progress,
                       QString* why)
{
    sqlite3* target = nullptr;
    int rc = sqlite3_open(QFile::encodeName(to).constData(), &target);
    // Nothing reads the new file before it is whole, and a failure removes it: it needs
    // no journal and no flush while it is written; one flush of the finished file stands
    // for them.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(target,
                          "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=OFF; "
                          "PRAGMA journal_mode=OFF",
                          nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* b = sqlite3_backup_init(target, "main", source, "main");
        if (b) {
            int pages = kSmallestStepPages;
            while (sqlite3_backup_step(b, pages) == SQLITE_OK) {
                const int total = sqlite3_backup_pagecount(b);
                pages = std::max<int>(kSmallestStepPages, total / kProgressSteps);
                if (progress)
                    progress(total - sqlite3_backup_remaining(b), total);
            }
            const int total = sqlite3_backup_pagecount(b);
            const int remaining = sqlite3_backup_remaining(b);
            // The copy's outcome is the one finish returns; the target's own error code
            // is reset by then.
            rc = sqlite3_backup_finish(b);
            if (rc == SQLITE_OK && progress)
                progress(total - remaining, total);
        } else {
            rc = sqlite3_errcode(target);
        }
    }
    if (rc != SQLITE_OK) {
        const QString message = QString::fromUtf8(target ? sqlite3_errmsg(target) : "");
        *why = copyRefusal(to, rc,
                           message.isEmpty() || message == QLatin1String("not an error")
                               ? QString::fromUtf8(sqlite3_errstr(rc))
                               : message);
    }
    sqlite3_close(target);
    return rc == SQLITE_OK;
}

// Makes the finished copy a single self-contained file (a rollback journal, deleted after
// each change, rather than the working file's write-ahead one) and waits until it is on
// the disk.
bool settleCopy(const QString& path, QString* why)
{
    sqlite3* copy = nullptr;
    int rc = sqlite3_open(QFile::encodeName(path).constData(), &copy);
    QByteArray mode;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(
            copy,
            "PRAGMA locking_mode=EXCLUSIVE; PRAGMA synchronous=OFF; PRAGMA journal_mode=DELETE",
            [](void* out, int, char** values, char**) {
                *static_cast<QByteArray*>(out) = values[0];
                return 0;
            },
            &mode, nullptr);
    if (rc != SQLITE_OK)
        *why = copyRefusal(path, rc,
                           QString::fromUtf8(copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc)));
    else if (mode != "delete")
        *why = QStringLiteral("the copy keeps its %1 journal").arg(QString::fromUtf8(mode));
    sqlite3_close(copy);
    if (rc != SQLITE_OK || mode != "delete")
        return false;
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC));
    if (file.fd < 0 || ::fsync(file.fd) != 0) {
        *why = fileRefusal(path, errno);
        return false;
    }
    return true;
}

// Gives the finished copy the target's name in one step, so an earlier copy there stays
// whole until then, and waits until the new name is on the disk.
bool replaceTarget(const QString& partial, const QString& target, QString* why)
{
    // A journal of the earlier copy would be read into this one under its name.
    for (const char* suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(target + QLatin1String(suffix));
    std::error_code renameError;
    std::filesystem::rename(QFile::encodeName(partial).toStdString(),
                            QFile::encodeName(target).toStdString(), renameError);
    if (renameError) {
        *why = fileRefusal(target, renameError.value());
        return false;
    }
    const Descriptor folder(::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0)
        ::fsync(folder.fd);
    return true;
}

} // namespace

sqlite3* Database::handleOf(const QSqlDatabase& db)
{
    return db.isValid() ? handleOf(db.driver()) : nullptr;
}

sqlite3* Database::handleOf(const QSqlDriver* driver)
{
    if (!driver)
        return nullptr;
    const QVariant v = driver->handle();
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
    if (const auto refused = files::makeFolder(QFileInfo(filePath).absolutePath())) {
        if (error)
            *error = *refused;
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
    g_ownDataVersion = dataVersion(db);
    g_othersCommitted = false;
    return true;
}

QString Database::stampBeforeOpen()
{
    return g_stampBeforeOpen;
}

bool Database::changedByOthers()
{
    return !isOpen() || g_othersCommitted || dataVersion(connection()) != g_ownDataVersion;
}

// The program's connection counts the commits of others, the writer's own among them, and
// tells only that some came, not how many: the writer, which never counts its own, tells
// what came from the moment it opened. Each hand-over is made with no gap: a commit before
// the writer's first look shows to the program's connection, which looks after it; one
// after the program's connection has taken the writer's commit for its own shows to the
// writer, which looks after that.
Database::OwnWrites::OwnWrites() = default;

Database::OwnWrites::~OwnWrites()
{
    if (m_othersSeen)
        g_othersCommitted = true;
}

void Database::OwnWrites::writerOpened(sqlite3* writer)
{
    m_writerVersion = dataVersionOf(writer);
    onProgramThread([] {
        if (isOpen() && dataVersion(connection()) != g_ownDataVersion)
            g_othersCommitted = true;
    });
}

void Database::OwnWrites::writerCommitted(sqlite3* writer)
{
    onProgramThread([] {
        if (isOpen())
            g_ownDataVersion = dataVersion(connection());
    });
    if (m_writerVersion < 0 || dataVersionOf(writer) != m_writerVersion)
        m_othersSeen = true;
}

void Database::OwnWrites::onProgramThread(const std::function<void()>& work)
{
    if (QThread::currentThread() == m_programThread.thread())
        work();
    else
        QMetaObject::invokeMethod(&m_programThread, work, Qt::BlockingQueuedConnection);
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

Database::NoWait::NoWait()
{
    sqlite3* db = handle();
    sqlite3_stmt* s = nullptr;
    if (db && sqlite3_prepare_v2(db, "PRAGMA busy_timeout", -1, &s, nullptr) == SQLITE_OK &&
        sqlite3_step(s) == SQLITE_ROW)
        m_wait = sqlite3_column_int(s, 0);
    sqlite3_finalize(s);
    if (m_wait > 0)
        sqlite3_busy_timeout(db, 0);
}

Database::NoWait::~NoWait()
{
    if (m_wait > 0)
        if (sqlite3* db = handle())
            sqlite3_busy_timeout(db, m_wait);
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
        // The file may come from elsewhere (a backup restored): a name stored as a BLOB is
        // read as the text the engine takes it for.
        if (!q.exec(QStringLiteral("SELECT DISTINCT CAST(tbl_name AS TEXT) FROM sqlite_schema "
                                   "WHERE type = 'index' ORDER BY 1"))) {
            if (error)
                *error = refusalOf(q);
            return false;
        }
        while (q.next())
            tables << q.value(0).toString();
    }
    // A table of a million rows takes seconds: inside it, the engine's own progress calls
    // tell the same count again, paced.
    ReindexPacer pacer{progress, 0, int(tables.size())};
    if (progress)
        sqlite3_progress_handler(handleOf(db), kReindexStepsBetweenCalls, &ReindexPacer::tick,
                                 &pacer);
    const bool done = inTransaction(
        db,
        [&](QString* why) {
            for (int i = 0; i < tables.size(); ++i) {
                pacer.told(i);
                if (!execSql(db, QStringLiteral("REINDEX ") + quoteIdentifier(tables[i]), {}, why))
                    return false;
            }
            pacer.told(int(tables.size()));
            return true;
        },
        error);
    if (progress)
        sqlite3_progress_handler(handleOf(db), 0, nullptr, nullptr);
    return done;
}

bool Database::backupTo(const QString& targetPath, QString* error)
{
    return backupTo(targetPath, {}, error);
}

bool Database::backupTo(const QString& targetPath, const BackupProgress& progress, QString* error)
{
    sqlite3* source = handle();
    if (!source) {
        if (error)
            *error = QStringLiteral("the database is not open");
        return false;
    }
    QDir().mkpath(QFileInfo(targetPath).absolutePath());
    const QString partial = targetPath + files::kPartialCopySuffix;
    // A journal left beside an earlier copy's file would be read into this one.
    files::removeWithJournals(partial);
    QString why;
    bool ok = true;
    // One read snapshot for the whole copy, whatever its steps: another program's changes
    // meanwhile are not part of it. Inside a caller's transaction the copy is what that
    // transaction sees.
    const bool ownSnapshot = sqlite3_get_autocommit(source) != 0;
    bool quiet = false;
    if (ownSnapshot) {
        quiet = journalEmptied(source);
        ok = sqlite3_exec(source, "BEGIN; SELECT count(*) FROM sqlite_schema", nullptr, nullptr,
                          nullptr) == SQLITE_OK;
        if (!ok)
            why = refusalOf(source);
        quiet = ok && quiet && readsTheFileAlone(source);
    }
    if (ok)
        ok = quiet ? copyFileBytes(source, partial, progress, &why)
                   : copyThroughEngine(source, partial, progress, &why);
    // The read ends; it wrote nothing. Left open, every later change would find itself
    // inside a transaction no change opened, and be refused: the copy is refused instead.
    if (ownSnapshot && !sqlite3_get_autocommit(source) &&
        sqlite3_exec(source, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK &&
        sqlite3_exec(source, "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK && ok) {
        ok = false;
        why = refusalOf(source);
    }
    ok = ok && settleCopy(partial, &why) && replaceTarget(partial, targetPath, &why);
    if (!ok) {
        files::removeWithJournals(partial);
        if (error)
            *error = why;
    }
    return ok;
}

} // namespace platform
