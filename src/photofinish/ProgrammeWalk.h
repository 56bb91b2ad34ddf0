#pragma once

#include "photofinish/HeatDescription.h"
#include "tournaments/Tournament.h"

#include <functional>
#include <vector>

namespace entries {
struct EventSelection;
}

namespace platform {
class Recordset;
}

namespace photofinish {

// One heat the results window offers for the tournament's programme.
struct ProgrammeHeat {
    HeatOfEvent heat;
    int position = 0; // the heat's place in the round list the results window offers, from 0
};

// How the walk meets combined events.
enum class CombinedEvents {
    // The heats of each sub-event; the whole combined event, which has no heats, is left
    // out (what the photo-finish program times).
    SubEvents,
    // The whole combined event once, as the results window loads it with its heat list
    // hidden: no timing, no round, keyed by its name; its sub-events are left out (what
    // team scoring and the result exports count).
    WholeEvents,
};

// Every heat the results window offers for an event of the tournament's programme, in the
// order of its lists: categories, sexes, events, timings, rounds (empty rounds included;
// "Serie_2" before "Serie_10"). Walked through the same rules as the window's lists,
// without touching the window. Names of no event type are left out; combined events as
// `combined` says. Reads the road-race categories of a road-race tournament's place.
std::vector<ProgrammeHeat> programmeHeats(const tournaments::Tournament& tournament,
                                          CombinedEvents combined = CombinedEvents::SubEvents);

// Which heats a walk of heat rows keeps.
using HeatFilter = std::function<bool(const ProgrammeHeat&)>;
// Called for each heat kept with its rows as the results grid shows them
// (results::loadHeatRows), standing on the first; none for an empty heat.
using HeatRowsVisitor = std::function<void(const ProgrammeHeat& heat, platform::Recordset& rows)>;

// The heats of programmeHeats(tournament, combined) that `keep` keeps (all without it),
// each handed to `visit` with its rows, the results window left as it is. False, with the
// heat's key and the database's reason in `error`, when a heat's rows cannot be read; the
// walk then stops.
bool walkHeatRows(const tournaments::Tournament& tournament, CombinedEvents combined,
                  const HeatFilter& keep, const HeatRowsVisitor& visit, QString* error = nullptr);

// Whether an event with its timing belongs to the programme (`upperProgramme`, in
// capitals): its line "CATEGORY-SEX-EVENT-[TIMING-]" occurs anywhere in it; a sub-event of
// a combined event belongs whenever "THLON" occurs; the place-holder events "xxxx" and
// "XXXX" only where a run of 29 letters X does.
bool inProgramme(const QString& upperProgramme, const entries::EventSelection& event);

} // namespace photofinish
