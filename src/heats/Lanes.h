#pragma once

#include "heats/HeatOutcome.h"
#include "heats/Seeding.h"

#include <optional>
#include <vector>

namespace heats {

// The lane of each seed (the best first) for a lane count of 4 to 10; for 8 lanes the
// order depends on the event ("100", "200", "400"/"800" and their combined sub-events,
// and every other event). A full heat of 5, 7 or 9 gives its last seed the outside lane
// the order leaves free. Empty for any other lane count.
std::vector<int> laneOrder(int lanes, const QString& eventName);

// A random order of the lanes 1 to `entrants`, drawn through the random seam.
std::vector<int> drawnLanes(int entrants);

struct LaneRequest {
    HeatEvent event;
    QString heat;
    std::optional<int> lanes; // the lanes box; nothing: the event has no lanes
    bool byPlace = false;     // "Puesto obtenido": seeds by place, then declared mark
    bool draw = false;        // "Sorteo": lanes drawn at random
};

// Rut_Col_And: the lane of every entrant of the heat, in one transaction. Seeds are the
// best declared marks (by place first with `byPlace`); the fixed orders give each seed
// its lane, a draw the lanes 1 to N in random order. Nothing to do without lanes or for
// an event not run in lanes; refused for more entrants than lanes and for the fixed
// orders with a lane count outside 4 to 10.
HeatOutcome assignLanes(const LaneRequest& request);

} // namespace heats
