#pragma once

#include "shell/Translation.h"
#include "spreadsheets/CellsRead.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace platform::workbook {
class Sheet;
}

namespace maintenance {

// "Sincronizar Club", "Sincronizar Asociaciones" and "Sincronizar atletas": the records
// of a received workbook brought into the club, association and athlete tables. Each row
// from row 2 down to the first whose first cell is empty updates the record of its key,
// or inserts one; records the workbook does not name stay as they are.

enum class SyncTable { Clubs, Associations, Athletes };

// A sheet column and the field it fills, on an insert, on an update or on both.
struct SyncColumn {
    int sheetColumn;
    QString field;
    bool onUpdate = true;
};

struct SyncLayout {
    QString table;
    QString keyField;
    int keyColumn;
    std::vector<SyncColumn> columns; // the key's not among them
    QString progress;                // "%1": row number, "%2": the named cell
    int namedColumn;                 // the cell the progress text names
};
const SyncLayout& syncLayout(SyncTable table);

// One row of the sheet as it will be written: the key and the values of the layout's
// columns, in their order, blanks trimmed.
struct SyncRow {
    int row = 0;
    QString key;
    QStringList values;
    QString named;
    friend bool operator==(const SyncRow&, const SyncRow&) = default;
};
// The rows from row 2 down to the first whose first cell is empty (that one not read).
std::vector<SyncRow> syncRows(const platform::workbook::Sheet& sheet, const SyncLayout& layout);
// The cells syncRows reads: from row 2 down to the row whose empty first cell ends the
// rows, column 1 and the columns of the key, the named cell and the layout.
spreadsheets::CellsRead syncCellsRead(const SyncLayout& layout);

shell::FilledText syncProgress(const SyncLayout& layout, const SyncRow& row);

struct SyncOutcome {
    bool ok = false; // false: nothing was written, `error` says why
    int written = 0;
    int skipped = 0;
    QString firstProblem; // the first row skipped, and why
    QString error;
};

// Writes the rows in one transaction, each row apart within it: a row the database
// refuses, a club or association row without a key, or a row with a key or value longer
// than its column's stored bound (platform::schema::storedBound) is skipped alone. Keys
// are looked up as the database compares them, so a key seen again updates the record an
// earlier row wrote. `status` is told each row's progress text, then "".
SyncOutcome synchroniseRows(const std::vector<SyncRow>& rows, const SyncLayout& layout,
                            const std::function<void(const shell::FilledText&)>& status = {});

// The closing notice of a run.
shell::FilledText syncSummary(const SyncOutcome& outcome);

// The three menu items: choose, read, write, tell.
void synchroniseClubs();
void synchroniseAssociations();
void synchroniseAthletes();

} // namespace maintenance
