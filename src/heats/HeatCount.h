#pragma once

#include "heats/HeatLabels.h"
#include "shell/Translation.h"

#include <QString>
#include <optional>

namespace heats {

// The number a box of the heats window holds: digits only, at most two. Nothing for an
// empty box or any other text.
std::optional<int> boxNumber(const QString& text);

// How many heats a build makes, or why it cannot be made.
struct HeatCount {
    int heats = 1;
    shell::FilledText refusal; // not empty: no build; the message says why
    bool ok() const { return refusal.isEmpty(); }
};

// Rut_Tot_Ser_Tot_Par: with lanes, one heat when they hold every entrant, else as many
// heats of at most that many athletes as needed (integer ceiling division); without
// lanes the number of heats asked for, or one when it is not below the entrants. A
// build needing more heats than the round has labels for, or a lane count of 0, is
// refused.
HeatCount heatCount(int entrants, std::optional<int> lanes, int heatsAsked, Round round);

// Athletes per heat when heats are filled in blocks: with lanes, the lanes (all the
// entrants when they fit); otherwise the entrants divided by the heats asked for,
// rounded up (all of them with one heat or more heats than entrants).
int blockSize(int entrants, std::optional<int> lanes, int heatsAsked);

} // namespace heats
