#pragma once

#include <QString>
#include <QVariantList>
#include <functional>

namespace platform {
class Recordset;
}

namespace history {

// The report of one athlete's marks (Rut_Mar_Atl): for every event type and every event
// of the type in which the athlete has an entry (in any year), the event's name, the
// separator and one line per entry in the chosen year, in the history's order. The walk
// loads each event through the history service into its own rows: the history window's
// lists and grid stay as they were.

// The line of one history row (its fifteen columns): place, timing, mark, wind or weight,
// the four team codes, distance or height, the tournament's place code, date, round and
// remark in fields of fixed width, none cut. A few Null forms are one blank (or eight)
// shorter than their field: the lines have always been printed so.
QString athleteMarkLine(const QVariantList& row);

// The round of an event key: its last seven characters ("Final_A", "-Semi_1"), seven
// blanks when these read as a number.
QString roundOfEventKey(const QString& eventKey);

// The block of one event: five blanks and `eventText` (as the interface shows it), the
// separator, the lines of `rows` and an empty line after them (none without rows).
QString athleteEventBlock(const QString& eventText, const platform::Recordset& rows);

struct AthleteMarksReport {
    QString text;
    QString error; // an event could not be read: `text` holds the blocks before it
};

// Every event type in order, every event of the type; `progress` receives the type's name
// as the interface shows it, once per event.
AthleteMarksReport athleteMarksReport(const QString& athlete, const QString& year,
                                      const std::function<void(const QString&)>& progress = {});

} // namespace history
