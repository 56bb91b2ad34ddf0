#pragma once

#include "maintenance/ReceivedMerge.h"

#include <QString>
#include <QStringList>

struct sqlite3;

namespace maintenance {

// A received file's values held to the stored bounds (platform::schema::storedBound): what
// this program's writers store there, so that a file it sent is always received, while a
// value no writer of it stores (a ten-megabyte name or programme) refuses the file.

// An SQL expression over a row of the received `table` that is Null while every value of
// the row is within its column's stored bound, else the name of the first column over it.
// It checks the columns of `fileColumns` (those the file's table has) that the program
// defines as texts; it needs received_fits() on the connection (registerReceivedFits). The
// lists read before the question select it beside their columns and the row's rowid.
QString overBoundColumnSql(const QString& table, const QStringList& fileColumns);

// The names of the columns `table` of the file has (`schema` as below), in their order.
QStringList fileColumns(sqlite3* db, const QString& schema, const QString& table);

// The value over its bound in `column` of the row `rowid` of `table`, with the words that
// name the row read from the file (`schema`: "main" on a connection to the file alone, the
// name it is attached under otherwise).
ValueTooLong overBoundValue(sqlite3* db, const QString& schema, const QString& table,
                            const QString& column, qint64 rowid);
// Reads into `value` the words that name its row: the tournament by its name, the event by
// its key after the tournament's, the athlete by name and key, the relay team by its name.
void nameOverBoundRow(sqlite3* db, const QString& schema, ValueTooLong& value);

// The notice of a value over its bound: the row in the words above, the column's caption
// and the bound, in the interface language.
QString overBoundText(const ValueTooLong& value);

} // namespace maintenance
