#pragma once

#include <QString>
#include <optional>

namespace heats {

// How many go on to the next round: the first `places` of every heat by place, then the
// best `marks` of the others by mark.
struct QualifierCounts {
    int places = 0;
    int marks = 0;
    bool operator==(const QualifierCounts&) const = default;
};

// Rut_Def_Cla: the proposal for a round whose heats are named up to `roundLabel`
// ("Serie_3" for three preliminary heats, "Semi_2" for two semi-finals), by event group:
// sprints and hurdles, 800 m and relays always; middle and long distance and the
// steeplechase only while the next round is the final. Nothing where the table has no
// row (one heat, finals, other events).
std::optional<QualifierCounts> qualifierDefaults(const QString& eventName,
                                                 const QString& roundLabel, bool finalSelected);

} // namespace heats
