#pragma once

#include "marks/MarkDetails.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace marks {

// The lines of the marks report. They are read in a fixed-pitch font: every value stands
// in a field of fixed width and none is cut (one longer than its field moves the rest of
// the line right). Lines end in CR LF.

// The two layouts: a marks list or records list prints the grid row; a ranking prints
// the grid's mark, name and birth date and takes the rest from the mark's details.
enum class MarkLayout { List, Ranking };

// One row of a block as the report reads it; a Null value prints its field's Null form.
struct MarkLineRow {
    QVariant mark, wind, name, day, month, year;
    QVariant club, association, provincialFederation, nationalFederation;
    QVariant place, date, remark;
    QVariant summary; // combined events: the summary line's text
    QVariant team;    // relays: the team line's text
};

// A row of a marks or records list, by the statement's column positions.
MarkLineRow listRow(const QVariantList& gridRow);
// A row of a ranking (mark, name, day, month, year; relays: mark and team) with the
// details of its mark; nothing found: every detail is Null.
MarkLineRow rankingRow(const QVariantList& gridRow, bool relay,
                       const std::optional<MarkDetailsRow>& details);

// The event kinds the lines tell apart, on the Spanish event name (letter case counts).
bool isRelayEvent(const QString& event);
bool isCombinedEvent(const QString& event);

// The mark line of a row, its summary line for a combined event and its team line for a
// relay. `placeKind` is the scope's kind ("CLUB", "ASOCIACION", "PROVINCIA", "NACIONAL"),
// which chooses the team columns; any other kind prints those of "CLUB".
QString markLines(const MarkLineRow& row, MarkLayout layout, const QString& event,
                  const QString& placeKind);

// The title line of a block: five blanks, the event, the timing when its list is shown,
// the implement weight or hurdle height (empty when none), " : ", category, "-", sex.
QString markBlockTitle(const QString& event, const std::optional<QString>& timing,
                       const QString& implement, const QString& category, const QString& sex);

} // namespace marks
