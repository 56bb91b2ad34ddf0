#pragma once

#include "reports/ResultLines.h"

#include <QList>
#include <QString>
#include <optional>

namespace reports {

// The lines of the entry list (the report of the entries window), read in a fixed-pitch
// font. No value is cut: one longer than its cell moves the rest of the line right.

// The text an event's combination is searched by in the tournament's programme, upper
// case: category, sex, event and, for a timed event (`timing` not empty), the timing,
// each followed by "-". A timed event of a road-race tournament leaves out category and
// sex, so that its line of any category matches.
QString programmeKey(const QString& category, const QString& sex, const QString& event,
                     const QString& timing, bool roadRaceTournament);

// The event's title: five blanks and the event, then for a timed event (`timing` not
// empty) the distance and " MTS " when the event shows one, and the timing, then " : ",
// the category, "-" and the sex.
QString entryEventTitle(const QString& event, const QString& timing,
                        const std::optional<QString>& distance, const QString& category,
                        const QString& sex);

// 38 blanks and the event's "Fecha: ... Hora: ..." (empty when it has none).
QString entryDateLine(const QString& dateAndHour);

// The cells of one entrant, each already padded: running number and bib in 4, the team
// columns (blanked below the tournament's team level), the declared mark in 11.
struct EntryCells {
    QString number;
    QString bib;
    TeamColumns teams;
    QString mark;
};

// The association column of the entry list: as the results report's, but an
// association's name stands in 12 characters.
QString entryAssociationCell(const QVariant& code, bool named, const QString& name);

// The line of an athlete: the club at the 63rd character and 106 characters in all when
// every cell has its width.
QString entryLine(const EntryCells& cells, const Person& athlete);

// A relay team: its number and bib, members 1 to 4 two to a line, members 5 and 6 (those
// with a name) a line each, and the team's codes and mark.
QString relayEntryBlock(const EntryCells& cells, const QList<RelayMember>& members);

// Whether an entrant counts in the participant totals: every one, but in a road-race
// tournament only those of the general and special classes.
bool countsParticipant(bool roadRaceTournament, const QString& category);

} // namespace reports
