#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>

struct sqlite3;
class QSqlDriver;

namespace platform {

// The program's one database connection. Opened at start-up on the file under the
// base folder; every window and routine reaches the data through it.
class Database {
public:
    // Opens `filePath` (creating its folder and the file when missing) as the program's
    // connection, prepares it (see openConnection) and creates every missing table.
    // Refused within seconds, saying why, when the program could not write the file:
    // another program holds it locked, or it is read-only.
    static bool open(const QString& filePath, QString* error = nullptr);
    static void close();
    static bool isOpen();
    static QSqlDatabase connection();
    static QString filePath();
    static sqlite3* handle();

    // A further connection (a copy being built or read) prepared like the program's own:
    // Unicode case folding, the old engine's functions, write-ahead journal.
    static QSqlDatabase openConnection(const QString& filePath, const QString& connectionName,
                                       QString* error = nullptr);
    // The same; with `mustWrite`, refused (with the reason) when the file cannot be written.
    static QSqlDatabase openConnection(const QString& filePath, const QString& connectionName,
                                       bool mustWrite, QString* error);

    // The stamp (FileStamp.h) of the program's file as it was just before open(): empty
    // for a file that open() created.
    static QString stampBeforeOpen();
    // Whether another connection (another program) has written the program's file since
    // open(), the commits inside OwnWrites spans left out; true when it is not open.
    static bool changedByOthers();
    // A span in which the program writes its file through a connection of its own (the
    // merge of a received file, on a thread of its own), made and ended on the thread of
    // the program's connection. Only the commits of the writing connection it is told of
    // count as the program's: any other commit, before, inside or after the span (another
    // tool that waited for the write lock and commits the moment the writer lets go of it),
    // is another program's.
    class OwnWrites {
    public:
        OwnWrites();
        ~OwnWrites();
        OwnWrites(const OwnWrites&) = delete;
        OwnWrites& operator=(const OwnWrites&) = delete;

        // Told by the writing connection `writer`, on the thread that uses it, once it is
        // open and before it writes...
        void writerOpened(sqlite3* writer);
        // ...and again right after each of its commits. Both wait for the thread of the
        // program's connection when called from another: it must keep its events running
        // meanwhile (a window running the work beside it does).
        void writerCommitted(sqlite3* writer);

    private:
        void onProgramThread(const std::function<void()>& work);

        QObject m_programThread; // lives on the thread that made the span
        qint64 m_writerVersion = -1;
        std::atomic<bool> m_othersSeen{false};
    };
    static sqlite3* handleOf(const QSqlDatabase& db);
    static sqlite3* handleOf(const QSqlDriver* driver);

    // While it lives, a statement of the program's connection that finds the file held by
    // another program is refused at once instead of after the usual wait: a save tried again
    // only to learn whether the other program has let go since it was refused.
    class NoWait {
    public:
        NoWait();
        ~NoWait();
        NoWait(const NoWait&) = delete;
        NoWait& operator=(const NoWait&) = delete;

    private:
        int m_wait = -1; // the connection's own wait, in milliseconds, given back at the end
    };

    // Rebuilds every index of `db` (the program's connection when none is given) under
    // this program's Unicode NOCASE. Other SQLite tools order NOCASE by ASCII letters
    // only; indexes they built or rebuilt disagree with ours on non-ASCII keys until this
    // runs. False with the reason (say, two keys that only ours finds equal) and the
    // indexes unchanged when it fails.
    static bool reindex(QString* error = nullptr);
    static bool reindex(const QSqlDatabase& db, QString* error = nullptr);
    // The same, telling `progress` the tables done and their number as it goes: before each
    // table, at the end, and again (the same numbers) at most every tenth of a second
    // while a table's indexes are rebuilt, so that a window can show it is alive. Those
    // calls come from inside the engine's work on `db`: `progress` must not use `db`.
    static bool reindex(const QSqlDatabase& db,
                        const std::function<void(int done, int total)>& progress,
                        QString* error = nullptr);

    // Copies the open database into `targetPath` as one consistent file (never a raw
    // copy of a live file): what the program's connection sees at the start, whatever
    // another program writes meanwhile, as one self-contained file on the disk before it
    // takes the target's name. Overwrites the target in one step, so an earlier file there
    // stays whole when the copy fails; false with the reason then, and nothing left behind.
    static bool backupTo(const QString& targetPath, QString* error = nullptr);
    // The same, telling `progress` the part copied and the whole (in one unit) as it goes:
    // about a hundred times, rising, the last time with the whole.
    static bool backupTo(const QString& targetPath,
                         const std::function<void(qint64 done, qint64 total)>& progress,
                         QString* error = nullptr);
};

} // namespace platform
