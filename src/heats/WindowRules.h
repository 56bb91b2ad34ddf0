#pragma once

#include <QString>
#include <optional>

namespace heats {

// The events run in lanes, for which the heats window offers the lanes box, the placing
// of lanes and their draw. Every other event is built by a number of heats.
bool offersLanes(const QString& eventName);

// The number of heats the window proposes for a distance event by its entrants; nothing
// for other events and beyond the last band.
std::optional<int> defaultHeatCount(const QString& eventName, int entrants);

// The field events (and the 2000 and 3000) whose heats box, on a heat of a round, holds
// the number of heats of that round instead of a number to build.
bool heatsFollowRound(const QString& eventName);

// The jumps and throws, whose groups are filled by "Serie 1 y serie 2" and never by place.
bool fieldEventType(const QString& eventType);

} // namespace heats
