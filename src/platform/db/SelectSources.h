#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

// What a record source's SELECT reads from, found by a light tokenizer: the tables
// of its top-level FROM clause with their aliases. The record set uses it to fetch
// each table's rowid beside the row, so that rows of a join or of a keyless table can
// be written back.
struct SelectSource {
    QString table; // as written, unquoted
    QString alias; // as written (quoted if it was); the table itself when no alias
};

struct SelectAnalysis {
    bool updatable = false; // a plain SELECT over tables: no DISTINCT, GROUP BY, UNION...
    std::vector<SelectSource> sources;
    // Position (in the SQL text) of the top-level FROM, where rowid columns are inserted.
    qsizetype fromPosition = -1;
};

SelectAnalysis analyseSelect(const QString& sql);

// The statement with one extra result column per source: "<alias>.rowid AS "__rowidN"".
QString withRowids(const QString& sql, const SelectAnalysis& analysis);

} // namespace platform
