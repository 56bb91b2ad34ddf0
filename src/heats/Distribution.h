#pragma once

#include "heats/HeatLabels.h"
#include "heats/HeatOutcome.h"
#include "heats/Seeding.h"

namespace heats {

// Rut_Cre_Ser: the entrants of one heat (normally "Final_A", where the event's entries
// stand) spread over the heats of a round.
struct DistributionRequest {
    HeatEvent event;
    QString sourceHeat = kFinalA;
    SeedingOptions seeding;
    int heats = 1;     // from the heat count
    int blockSize = 1; // athletes per heat of a timed final
    Round round = Round::Preliminary;
};

// The target heat of each entrant of the source heat, in seeding order. Nothing for a
// source heat that cannot be read (the reason in `error`).
struct Placement {
    Entrant entrant;
    int number = 1; // of the heat in its round
    QString heat;   // its label
};
std::optional<std::vector<Placement>> plannedPlacements(const DistributionRequest& request,
                                                        QString* error = nullptr);

// Enters every entrant of the source heat into his heat, in one transaction; each keeps
// his row in the source heat, his declared mark and his place. A distribution into heats
// that already hold athletes is refused, naming them, and so is one that needs more heats
// than the round has labels for. Done means every entrant stands in his heat.
HeatOutcome distributeIntoHeats(const DistributionRequest& request);

} // namespace heats
