#pragma once

#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

struct sqlite3;

namespace maintenance {

// A database file from outside the program: a received exchange file or a backup to
// restore. It is only read, on a plain read-only connection with an untrusted schema,
// never through the program's connection setup (which would switch the file to a
// write-ahead journal: a write into the sender's file). Before any use it must be an
// SQLite file in rollback-journal mode, its texts in UTF-8 (the working file's encoding,
// which every file attached beside it must share), that passes the engine's quick check
// and holds `torneo` and `atleta` as tables with the columns its use reads.

// What a use of the file reads, beyond the two tables.
struct ForeignFileNeeds {
    QStringList tournamentColumns;
    QStringList athleteColumns;
    // Tables that, when the file has them, must be plain tables: no view (whose query
    // could run without end), no virtual table, no generated column.
    QStringList plainTables;
};
// The received exchange file: the lists and the merge read these, and every table the
// merge reads must be plain.
const ForeignFileNeeds& receivedFileNeeds();
// A backup: older backups may lack the columns the schema upgrade adds.
const ForeignFileNeeds& backupNeeds();

// The name under which the engine opens `path` only for reading ("file:...?mode=ro").
QString readOnlyUri(const QString& path);

using Row = std::vector<QVariant>;

// Runs `sql` on `db`, a connection to a file from outside, its parameters (?1, ?2 ...)
// bound to `params` as texts: `row` is told each row in turn (the same Row filled anew,
// Null kept as a null QVariant) and ends the walk by returning false; then, as when the
// engine fails, the result is false (with the engine's reason only in that case).
bool forEachRow(sqlite3* db, const QByteArray& sql, const QStringList& params,
                const std::function<bool(const Row&)>& row, QString* error = nullptr);

// Asked while the engine works on the file (its inspection, every statement after it):
// true stops the statement at hand, which then fails.
using Interrupt = std::function<bool()>;

class ForeignFile {
public:
    ForeignFile(const QString& path, const ForeignFileNeeds& needs, Interrupt interrupt = {});
    ~ForeignFile();
    ForeignFile(const ForeignFile&) = delete;
    ForeignFile& operator=(const ForeignFile&) = delete;

    // Why the file cannot be used, in the words the user is shown; nothing when it can.
    std::optional<QString> refusal() const;
    // The same as its key and values, for a thread that must not translate.
    const std::optional<shell::FilledText>& refusalText() const { return m_refusal; }
    sqlite3* handle() const { return m_db; }

    // The rows of a statement (no parameters), Null kept as a null QVariant; false with
    // the engine's reason.
    bool select(const char* sql, std::vector<Row>& rows, QString* error = nullptr) const;
    // The same, one row at a time, none of them kept (forEachRow).
    bool forEach(const char* sql, const std::function<bool(const Row&)>& row,
                 QString* error = nullptr) const;

private:
    std::optional<shell::FilledText> check(const QString& path, const ForeignFileNeeds& needs);
    std::optional<shell::FilledText> missingColumn(const char* table,
                                                   const QStringList& columns) const;
    std::optional<shell::FilledText> notPlain(const QString& table) const;
    static int interrupted(void* self);

    sqlite3* m_db = nullptr;
    Interrupt m_interrupt;
    std::optional<shell::FilledText> m_refusal;
};

} // namespace maintenance
