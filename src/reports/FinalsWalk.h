#pragma once

#include "photofinish/ProgrammeWalk.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <functional>

namespace platform {
class Recordset;
}

namespace reports {

// The walks over the heats of the tournament's programme that read each heat's rows: the
// programme walk of the photo-finish export (photofinish::programmeHeats) with whole
// combined events in the place of their sub-events, the rows read as the results grid
// shows them (results::loadHeatRows), the results window left as it is.

// Which heats a walk keeps.
using HeatFilter = std::function<bool(const photofinish::ProgrammeHeat&)>;
// Called for each heat kept with its rows, which stand on the first (none for an empty
// heat).
using HeatVisitor =
    std::function<void(const photofinish::ProgrammeHeat& heat, platform::Recordset& rows)>;

// A final: a round "Final_A" or "Final_B" (any round named "Final_..."), or a whole
// combined event, which has no rounds.
bool isFinal(const photofinish::ProgrammeHeat& heat);

// Walks the heats of the programme that `keep` keeps, in the order of the results
// window's lists. False, with the heat's key and the database's reason in `error`, when a
// heat's rows cannot be read; the walk then stops.
bool walkProgrammeHeats(const tournaments::Tournament& tournament, const HeatFilter& keep,
                        const HeatVisitor& visit, QString* error = nullptr);

// The same over the finals (isFinal).
bool walkFinals(const tournaments::Tournament& tournament, const HeatVisitor& visit,
                QString* error = nullptr);

} // namespace reports
