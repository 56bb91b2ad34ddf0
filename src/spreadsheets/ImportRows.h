#pragma once

#include "athletes/EntriesLink.h"
#include "platform/workbook/Sheet.h"

#include <QString>
#include <QtGlobal>

namespace spreadsheets {

// The three sheets the entries window receives. They share one layout and differ in a
// few cell rules and in what a row becomes.
enum class ImportKind {
    Entries,  // "Recibir Inscripciones .XLS"
    Festival, // "Recibir Inscripciones .XLS Festival U14"
    Results,  // "Recibir Resultados .XLS"
};

// Rows 1 and 2 are headings; data start at row 3 and end at the first row whose
// column 1 is empty. Columns after 16 are not read.
inline constexpr qint32 kFirstDataRow = 3;
inline constexpr qint32 kLastColumn = 16;

// One data row, each cell treated by its column's rule.
struct ImportRow {
    qint32 row = 0;
    QString category; // column 1, as read
    QString sex;      // column 2
    QString event;    // column 3: the event, or a festival's sub-event
    // Columns 4 to 9 and 12 to 15, and the country of column 5 (empty when the cell is).
    athletes::ImportedAthlete athlete;
    QString mark;   // column 10: seed mark, or the result of a results sheet
    QString bib;    // column 11
    QString remark; // column 16
    bool operator==(const ImportRow&) const = default;
};

// Whether `row` holds data: its column 1 is not empty.
bool isDataRow(const platform::workbook::Sheet& sheet, qint32 row);

ImportRow readImportRow(const platform::workbook::Sheet& sheet, qint32 row, ImportKind kind);

// The cell rules.
// A two-character year is of the 1900s ("85" gives "1985"); any other stays as read.
QString birthYear(const QString& cell);
// A bib of one or two characters gets zeros in front up to three ("7" gives "007"); the
// empty text and longer bibs stay as read; "-", the entries workbook's "no bib", is none.
QString paddedBib(const QString& cell);
// An empty team code or remark reads "-".
QString dashWhenEmpty(const QString& cell);

} // namespace spreadsheets
