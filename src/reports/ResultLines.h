#pragma once

#include "reports/ReportLines.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace reports {

// The lines of the results report are read in a fixed-pitch font: every value stands in
// a cell of fixed width. No value is cut: one longer than its cell is printed whole and
// the rest of the line moves right.

// The value followed by blanks up to `width`; a Null value gives `nullWidth` blanks.
QString cell(const QVariant& value, int width, int nullWidth);
inline QString cell(const QVariant& value, int width)
{
    return cell(value, width, width);
}
// The same cell put at the end of `line`; a value's text, or nothing for a Null one.
void putCell(QString& line, const std::optional<QString>& text, int width, int nullWidth);
void putCell(QString& line, const QVariant& value, int width, int nullWidth);

// The association cell: the code in 7 characters; where associations are named (see
// namesAssociations) the association's name in 13, or "Sin Datos" in 12 when it has
// none. A Null code is 7 blanks either way.
QString associationCell(const QVariant& code, bool named, const QString& name);

// Tournaments of Paraguay below the continental levels name their associations.
bool namesAssociations(const QString& country, const QString& tournamentLevel);

// The cells of one result line as they are printed, each already padded.
struct ResultCells {
    QString place; // 3 characters
    QString bib;   // 4
    QString lane;  // 2
    TeamColumns teams;
    QString mark; // 11, and the wind or points added to it
    QString remark;
};

// The first twelve characters: a blank, the place, a blank, the bib, a blank, the lane.
QString lineHead(const ResultCells& cells);
// From the blank before the club to the line end: club at column 66 and mark at column
// 99 of an athlete's line whose cells all have their width.
QString lineTail(const ResultCells& cells);

// An athlete's name and birth date as read from the row.
struct Person {
    QVariant name, day, month, year;
};
QString athleteLine(const ResultCells& cells, const Person& athlete);
// The same line put at the end of `text`.
void putAthleteLine(QString& text, const ResultCells& cells, const Person& athlete);

// A relay member as the block prints it: its name unpadded, its birth day, month and
// year padded to 2, 2 and 4; all empty for a member without a row.
struct RelayMember {
    QString name, day, month, year;
    static RelayMember of(const Person& athlete);
};
// The team's block: the head with member 1, members 2 to 4 under it (always), members 5
// to 8 (those with a name), and the team line with the tail.
QString relayBlock(const ResultCells& cells, const QList<RelayMember>& members);

// The place of a road-race tournament's row from its position among the rows of its
// category (`position` from 1): three digits, and for an age group also "    G:" and the
// stored place's cell. From the 1000th row on the stored place's cell stays. A runner
// whose place holds a withdrawing code ("DNF") shows the code instead of a position.
QString roadRacePlace(int position, const QString& placeCell, const QString& category);

} // namespace reports
