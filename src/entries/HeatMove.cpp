#include "entries/HeatMove.h"

#include "entries/EntryService.h"
#include "platform/db/Transaction.h"

namespace entries {

EntryOutcome moveToHeat(const EntryRequest& request, const EntryRowRef& oldRow)
{
    platform::Transaction tx;
    EntryOutcome outcome = recordEntry(request);
    if (!outcome.written())
        return outcome;
    QString why;
    bool deleted = false;
    if (!deleteEntryRow(oldRow, request.tournamentName, deleted, &why) || !tx.commit(&why)) {
        outcome.fail(why);
        return outcome;
    }
    refreshProgrammeCopy(request, outcome);
    return outcome;
}

} // namespace entries
