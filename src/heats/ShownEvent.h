#pragma once

#include "heats/HeatEvent.h"

namespace results {
class FormRes;
}

namespace heats {

// The event the results window shows, with the tournament, the date and hour of its
// conditions and the signed-in user's profile.
HeatEvent shownHeatEvent(const results::FormRes& results);

} // namespace heats
