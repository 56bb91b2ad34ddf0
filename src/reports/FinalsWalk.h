#pragma once

#include "photofinish/ProgrammeWalk.h"
#include "tournaments/Tournament.h"

#include <QString>

namespace reports {

// A final: a round "Final_A" or "Final_B" (any round named "Final_..."), or a whole
// combined event, which has no rounds.
bool isFinal(const photofinish::ProgrammeHeat& heat);

// The finals of the tournament's programme in the order of the results window's lists,
// each handed to `visit` with its rows as the results grid shows them (empty finals
// included): the programme walk of the photo-finish export with whole combined events in
// the place of their sub-events, which are never finals of their own. False, with the
// final's key and the database's reason, when a final's rows cannot be read.
bool walkFinals(const tournaments::Tournament& tournament,
                const photofinish::HeatRowsVisitor& visit, QString* error = nullptr);

} // namespace reports
