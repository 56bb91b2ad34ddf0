#pragma once

#include "entries/EntryDeletion.h"
#include "entries/EntryRequest.h"

namespace entries {

// The move of an athlete or team to another heat: the entry into the target heat
// (`request`, results context, round = the target heat) and, when `deleteOldRow`, the
// deletion of the old heat's row `oldRow`, in one transaction.
//
// The athlete was entered in the event already, so the entry skips the age and sex
// checks and the events-per-athlete warning, and says nothing of an athlete already in
// the target heat; the bib and seed-mark checks stay. The old row goes whenever the
// athlete stands in the target heat afterwards, written now or there before; a refused
// entry keeps it. A move into the heat the old row belongs to is refused.
EntryOutcome moveToHeat(const EntryRequest& request, const EntryRowRef& oldRow,
                        bool deleteOldRow = true);

// Whether the athlete stands in the target heat after the move.
inline bool standsInTarget(const EntryOutcome& outcome)
{
    return outcome.written() || (outcome.result == EntryOutcome::Result::Refused &&
                                 outcome.refusal == EntryRefusal::AlreadyEntered);
}

} // namespace entries
