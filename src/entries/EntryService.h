#pragma once

#include "entries/EntryRequest.h"
#include "shell/Translation.h"

#include <QStringList>

namespace entries {

// The entry road, for the entries window, its hooks, heat moves and the imports.
//
// In order: the checks (bib, age, sex, mark, athlete; the first that fails refuses with
// its notice), the event key, the events-per-athlete warning, then in one transaction
// the event row when missing, the entry row of the event type (or the relay team row),
// the tournament's programme line when missing, and the event-log row. The programme
// line and the log row are written only when an entry row was written. The results
// import (EntryMode::ResultsImport) stores the mark as the result and enters only flat
// races, hurdles, jumps, throws and walks; it never changes a recorded result (the same
// one is Unchanged, another refused: writeEntryRow).
//
// Runs in a transaction of its own, nested in the caller's when there is one (a heat
// move): nothing is written unless everything is. The tournament window's copy of the
// programme is not touched: see refreshProgrammeCopy.
EntryOutcome recordEntry(const EntryRequest& request);

// Whether the results import enters results of `eventName` (Spanish catalogue name): the
// flat races, hurdles, jumps, throws and walks. Every row of any other event (a relay, a
// combined event, a road race, a marathon, a cross-country race) is refused whatever its
// mark, naming the event and the row.
bool resultsImportServes(const QString& eventName);

// After the transaction that wrote an entry has been committed: the tournament window's
// copy of the programme follows the stored one.
void refreshProgrammeCopy(const EntryRequest& request, const EntryOutcome& outcome);

// Rut_CmdAgr / Rut_CmdAgr2: recordEntry, then refreshProgrammeCopy.
EntryOutcome Rut_CmdAgr(const EntryRequest& request);

// Shows notices one after the other in the message window.
void showNotices(const shell::FilledTexts& notices);

} // namespace entries
