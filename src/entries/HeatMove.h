#pragma once

#include "entries/EntryDeletion.h"
#include "entries/EntryRequest.h"

namespace entries {

// The move of an athlete or team to another heat: the entry into the target heat
// (`request`, results context, round = the target heat) and the deletion of the old
// heat's row `oldRow`, in one transaction. The old row is deleted only when the new one
// was written: a refused entry leaves the athlete where he was. The outcome is the
// entry's, with the deletion's notices after its own.
EntryOutcome moveToHeat(const EntryRequest& request, const EntryRowRef& oldRow);

} // namespace entries
