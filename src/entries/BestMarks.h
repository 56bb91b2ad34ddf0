#pragma once

#include <QString>
#include <array>
#include <optional>

namespace entries {

// Who and what the best-mark lookup is for, as the entries window holds it.
struct BestMarkQuery {
    QString event;    // Spanish catalogue name; its type decides the tables and the order
    QString timing;   // "Electronico" or "Manual" (timed events)
    QString category; // with the sex, the implement weight of throws
    QString sex;
    QString athleteKey;
    std::array<QString, 4> members; // the first four members of a relay team
};

// A mark found by one search, with the tool tip that says where and when it was made.
struct FoundMark {
    QString mark = QStringLiteral("0"); // "0": nothing found
    QString toolTip;
    bool operator==(const FoundMark&) const = default;
};

struct BestMarks {
    bool searched = false; // false for an event of no known type: nothing was looked up
    FoundMark declared;    // best `mejor_marca`
    FoundMark obtained;    // best `marca`
};

// The implement weight a declared throw must have been made with ("7.260 Kgs"), by the
// end of the event name, the category and the sex; nothing for a throw the table does
// not cover.
std::optional<QString> implementWeight(const QString& event, const QString& category,
                                       const QString& sex);

// Bus_Mej_Mar: the best declared and the best obtained mark of the athlete (or of the
// same four relay members, in any order) in the event, in this calendar year or the year
// before (the clock's). Marks are compared by value as the event reads them (platform::
// eventMarkReader: a road race's "2.10.30.46" is 2 h 10 min 30.46 s, faster than its
// "2.11.00"; a declared one as platform::seedMarkReader reads seeds, the seed box's
// starting text no mark, under its event row's name as its sheet reads it, whatever the
// case the window's list spells the event in: entries::seedNameOfRow), times lower and
// distances, heights and points higher; marks
// without a value never count; of equal marks the one stored first wins. A declared 100 or 200
// counts only with a legal wind; a declared throw only with the implement weight of the category,
// when the table gives one.
BestMarks Bus_Mej_Mar(const BestMarkQuery& query);

// The proposal for the mark box: the mark and its tool tip, the obtained mark when it
// has a value, else the declared one; nothing when neither has a value (the box then
// takes the event's mask and default text, with no tool tip).
struct MarkProposal {
    QString text;
    QString toolTip;
    bool operator==(const MarkProposal&) const = default;
};
std::optional<MarkProposal> Rut_Com_Res(const BestMarks& marks);

} // namespace entries
