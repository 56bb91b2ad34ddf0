#pragma once

#include "heats/HeatEvent.h"
#include "heats/HeatOutcome.h"

namespace heats {

// The rows of a heat built from another round carry that round's places: they seed the
// new heat and lay its lanes, nothing more. Once its lanes are laid they are emptied in
// one transaction, so that the heat is placed by its own results alone ("Orden y puesto"
// is asked for before the next advance) and its sheets list it by lane.
HeatOutcome clearCarriedPlaces(const HeatEvent& event, const QString& heat);

} // namespace heats
