#pragma once

#include "marks/EventFamilies.h"
#include "marks/Selection.h"
#include "platform/db/SqlMatch.h"

#include <optional>

namespace marks {

// The conditions a selection puts on a marks query, each a piece of WHERE clause over the
// aliases T (torneo), P (event row), PTA (entry row) and A (atleta), with its bound
// values; an empty text where the piece sets no condition.

// Ages a category takes, as the year of the mark minus the birth year.
struct AgeBand {
    int min = 0;
    int max = 0;
    bool operator==(const AgeBand&) const = default;
};
// Nothing for a category outside the band table (masters, "Otras"): no age condition.
std::optional<AgeBand> ageBand(const QString& category);

// The athlete's age band: up to the category's top age only with sub-categories, else the
// whole band. The age counts from the event's date, from the tournament's start for a
// combined event. None for relays and for a category outside the table.
platform::SqlCondition ageCondition(const Selection& selection, Family family);

// Combined events: a "Decathlon" of "Mayores" or "U23" leaves out entries of the "U20"
// decathlon, a "Heptathlon" of "Mayores", "U23" or "U20" those of the "U18" one.
platform::SqlCondition combinedExclusion(const Selection& selection, Family family);

// A legal wind, in records and rankings only ("RANKINGCOMENTARIO" does not count): the
// wind of each jump for "Largo" and "Triple", the wind of the race for the twelve sprints
// that have one. A reading is legal when it begins with "0", "+0.", "+1." or "-0." to
// "-9.", or is "+2.0"; an empty or missing reading is not.
platform::SqlCondition windCondition(const Selection& selection);

// The timing of the timing list, for the families that record one. "Omitir Cronometro"
// drops it for the distance races, relays, walks, road races and cross-country; a hidden
// timing list sets none.
platform::SqlCondition timingCondition(const Selection& selection, Family family);

// "Anual": marks of either year (of the tournament's start for a combined event).
platform::SqlCondition yearCondition(const Selection& selection, Family family);

// Indoor and outdoor marks are never listed together; a tournament without the indoor
// flag is outdoor.
platform::SqlCondition indoorCondition(const Selection& selection);

// The hurdle height (hurdles) or implement weight (throws) chosen, where the browser
// offers that list (heightsAndWeights): the chosen value, else its proposal.
platform::SqlCondition implementCondition(const Selection& selection, Family family);

} // namespace marks
