#pragma once

#include "entries/EntryRequest.h"
#include "heats/Entrants.h"

namespace heats {

// The mark an entrant carries into the heat he is moved to: his result when he goes on
// from a heat of a round to a semi-final or a final, else his declared mark.
enum class SeedMark { Result, Declared };
SeedMark seedMarkOfMove(const QString& sourceHeat, const QString& targetHeat);

// Whether a move takes the entrant out of the heat he came from: only a move into a
// preliminary heat from a heat that is no final. Every other move copies him.
bool moveDeletesOldRow(const QString& sourceHeat, const QString& targetHeat);

// Moves the entrant of `sourceHeat` into `targetHeat` of the same event: his entry into
// the target heat with the seed mark the move calls for and his place, and, when the move
// deletes, his row of the source heat, in one transaction. The athlete is found in the
// source heat by his key, a relay team by its members. Refusals and failures come back
// with their notices; nothing is written then.
entries::EntryOutcome moveEntrant(const HeatEvent& event, const Entrant& entrant,
                                  const QString& sourceHeat, const QString& targetHeat);

} // namespace heats
