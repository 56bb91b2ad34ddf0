#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>
#include <vector>

namespace platform::schema {

// The one description of the working database: every table with its columns in
// stored order (windows and copies read several of them by position), and the
// indexes. Text columns ignore letter case (collation NOCASE, replaced on our
// connection by a Unicode case folding).

// Two lengths per column. The typing limit (maxLength) is the most characters a window
// lets a person type and a workbook import takes: the longest value a box lets in, or what
// the Access text column took, 255 characters, where no box bounds it. The stored bound
// (storedBound) is the most characters any writer of this program stores there, and so
// what a received file may hold: the Access column's own length, 255 characters for a
// text column and 1,000,000 for free text (a masters programme reaches 50,000). Writers
// that take values from outside the boxes (a synchronised register, the licence service, a
// record holder's name) may store more than a box takes, never more than the bound: a
// value over it fails its row, nothing is cut on storing.
inline constexpr int kMemo = -1;   // free text: no typing limit (programme, remarks, partials)
inline constexpr int kNumber = -2; // a number column: no text length applies
inline constexpr int kStoredText = 255;
inline constexpr int kStoredMemo = 1000000;

struct Column {
    QString name;
    QString type;          // SQL type with collation, e.g. "TEXT COLLATE NOCASE"
    int maxLength = kMemo; // characters; kMemo, kNumber (a column read from a file: kMemo)
};

struct Index {
    QString name;
    bool unique;
    QStringList columns;
};

struct Table {
    QString name;
    std::vector<Column> columns;
    std::vector<Index> indexes;

    QStringList columnNames() const;
    const Column* column(QStringView name) const; // exact name
};

extern const QString kText;    // "TEXT COLLATE NOCASE"
extern const QString kInteger; // "INTEGER"

const std::vector<Table>& tables();
const Table* findTable(QStringView name); // ignores ASCII case, as SQLite does

// The columns that say whom a row of `table` stands for, where windows and commands write
// or delete a row by its rowid (RowAsRead.h): an entry's event, athlete and tournament; a
// relay team's event, tournament and first four members, as the entry road tells one team
// from another; the code of a row of the data window's tables (a club's "Id_Clu", a place's,
// a coach's or a mail recipient's "nombre"). Empty for the other tables (names ignore ASCII
// case).
QStringList rowKey(QStringView table);

// The typing limit of `column` of `table` (names ignore ASCII case, as SQLite's do): a
// number of characters, kMemo or kNumber; nothing for a table or column the program does
// not define.
std::optional<int> maxLength(QStringView table, QStringView column);
// Whether `value` is within that limit, its characters counted as a reader counts them
// (an accented letter is one however it is stored). A memo column takes its stored bound,
// a number column any length; a column the program does not define takes nothing.
bool fitsColumn(QStringView table, QStringView column, const QString& value);

// The stored bound of a column: kStoredText, kStoredMemo, or kNumber.
int storedBound(const Column& column);
// The same by table and column name; nothing for one the program does not define.
std::optional<int> storedBound(QStringView table, QStringView column);
// Whether `value` is within the stored bound, counted as fitsColumn() counts.
bool fitsStored(QStringView table, QStringView column, const QString& value);

// Whether a value as the engine hands it over (UTF-8) is within `limit` characters (a
// typing limit or a stored bound; kMemo its stored bound, kNumber any length): the value is
// read only as far as it takes to tell, so a huge one costs no more than its first
// characters.
bool fitsLength(QByteArrayView utf8, int limit);

QString createTableSql(const Table& table);
QString createIndexSql(const Table& table, const Index& index);

// Creates every missing table and index. A database that had no `torneo` table is new:
// it also gets the settings row and the "ADMINISTRADOR" account without a password.
// Index creation that fails on existing data is skipped and listed in `warnings`.
bool ensure(QSqlDatabase db, QString* error = nullptr, QStringList* warnings = nullptr);

// The column names of an existing table in stored order (empty when it does not exist).
QStringList existingColumns(QSqlDatabase db, const QString& table);
// The same with each column's declared type, as the file stores it.
std::vector<Column> existingColumnTypes(QSqlDatabase db, const QString& table);

} // namespace platform::schema
