#pragma once

#include "platform/db/SqlMatch.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

class QSqlQuery;

namespace platform {

// What the key columns of a row held (schema::rowKey), column and value.
using RowKey = std::vector<std::pair<QString, QVariant>>;

// A stored row as a reader last read or wrote it: its rowid and its key. The engine gives a
// deleted row's rowid to the next row inserted into its table, and another program may
// change a key in place: by its rowid alone a write or a deletion meant for one athlete's
// entry would reach another's.
struct RowAsRead {
    qint64 rowid = -1;
    RowKey key = {};
};

// The row only while it still holds that key: "rowid = ? AND "id_pru" IS ? AND ...", the
// key compared as its columns compare (letter case ignored in the text columns). No row
// when another has taken its rowid, or its key changed, since it was read.
SqlCondition sameRow(const RowAsRead& row);

// Binds the values of sameRow(row) to a statement prepared with its condition, from the
// bound value at position `first` on: one statement serves every row of a set that reads
// the same key columns.
void bindSameRow(QSqlQuery& statement, int first, const RowAsRead& row);

// The words of a row that no longer holds what it was read with, naming whom it stood for
// (`shownName`, as the window shows it), in the program's words.
QString rowGoneSinceRead(const QString& shownName);

} // namespace platform
