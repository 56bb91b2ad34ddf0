#pragma once

#include "athletes/EntriesLink.h"
#include "platform/workbook/Sheet.h"
#include "spreadsheets/CellsRead.h"

#include <QString>
#include <QtGlobal>
#include <optional>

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
    QString event;    // column 3: the event, or a festival's sub-event (festivalSubEvent)
    // Columns 4 to 9 and 12 to 15; the country of column 5, the birth day and month read
    // by noneForDash.
    athletes::ImportedAthlete athlete;
    QString mark; // column 10: seed mark (a lone "-" none), or the result of a results sheet
    // Column 10 holds a time: `mark` is the time as the sheet shows it ("01:45.30"), which
    // the import writes in the groups of the event's format (ImportMarks.h).
    bool markTime = false;
    // Column 10 holds a number whose format shows hundredths its value lacks ("50.20" under
    // "0.00" for 50.2): the value to its tenths ("50.2"), which a hand-timed event reads
    // (markOfTiming); empty for any other cell.
    QString markTenths;
    QString bib;    // column 11
    QString remark; // column 16
    bool operator==(const ImportRow&) const = default;
};

// Whether `row` holds data: its column 1 is not empty.
bool isDataRow(const platform::workbook::Sheet& sheet, qint32 row);

// The cells as the sheet shows them: a numeric mark with the decimals of its format
// ("10.50", not "10.5", which would read as a hand time; markOfTiming reads it in the
// event's timing), a mark stored as a time as its
// format shows it ("01:45.30" under "mm:ss.00", not "00:01:45"), a date in a birth column
// as the day, month or year that column holds.
ImportRow readImportRow(const platform::workbook::Sheet& sheet, qint32 row, ImportKind kind);

// The row's mark as `eventName` of `timing` (the timing list's text) reads it: under
// "Manual", in an event whose hand-timed format has a digit less than its electronic one,
// a number cell whose format shows hundredths its value lacks is its value to the tenths
// (ImportRow::markTenths: 50.2 under "0.00" is a hand time, "50.2", not an electronic
// "50.20" to convert); every other mark, in every other event (a jump, a road race timed
// to the whole second) and under any other timing, as the sheet shows it ("10.50" under
// "Electronico", "50.25" under either, "6.50" in a long jump).
QString markOfTiming(const ImportRow& row, const QString& eventName, const QString& timing);

// The first row after `end`, the row whose empty column 1 ended the data, with a value in
// the columns the import reads; 0 when there is none.
qint32 firstRowLeftUnread(const platform::workbook::Sheet& sheet, qint32 end);

// The cells the import reads: columns 1 to 16 of the data rows down to the one whose
// empty column 1 ends them; row 2's columns 1 and 4, and the whole row when its column 1
// holds a value (it may be an entry).
CellsRead importedCells();

// A value of a row longer than its column takes: the sheet's column it comes from and the
// column's limit.
struct TooLong {
    qint32 column = 0;
    int limit = 0;
    bool operator==(const TooLong&) const = default;
};
// The first value of `row` that its column does not take: the entry's mark, bib and
// remark by the entries window's typing limits, its team codes by what the entry tables
// store (as long as the register's, which the window enters whole), the birth date by the
// athletes window's limits. (Name, document and country reach the register only on a new athlete,
// whose addition checks them.)
std::optional<TooLong> firstTooLong(const ImportRow& row, ImportKind kind);

// The cell rules.
// A two-character year is of the 1900s ("85" gives "1985"); any other stays as read.
QString birthYear(const QString& cell);
// A bib of one or two characters gets zeros in front up to three ("7" gives "007"); the
// empty text and longer bibs stay as read; "-", the entries workbook's "no bib", is none.
QString paddedBib(const QString& cell);
// A cell the entries workbook fills with "-" for a value the athlete lacks (the country,
// the birth day and month), and a seed a sheet writes so: a lone "-" reads as an empty
// cell. An empty country is the default one, as the athletes window gives a new athlete
// without one.
QString noneForDash(const QString& cell);
// An empty team code or remark reads "-".
QString dashWhenEmpty(const QString& cell);

} // namespace spreadsheets
