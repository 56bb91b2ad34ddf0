#pragma once

#include "photofinish/ResultFile.h"
#include "results/HeatRows.h"

#include <QString>

namespace photofinish {

// The heat a result file is read into: the one the results window shows.
struct ImportHeat {
    results::HeatSelection selection; // type, name, key ... as the results grid loads it
    QString entryFormat;              // the caption of the entry format, such as "99.99"
    // What the points of a sub-event of a combined event are looked up by.
    QString tournamentName;
    bool indoor = false;
};

struct ImportOutcome {
    int matchedLines = 0;     // athlete lines whose bib matched a row of the heat
    QString lastBib;          // the bib of the last athlete line read
    QString heatWind;         // field 5 of the header, trimmed
    bool windStored = false;  // stored in the heat's event row
    bool windRefused = false; // refused by the wind rule: stored nowhere
};

// Reads a result file into the heat, in one transaction: every athlete line whose bib
// equals a row's bib exactly (the first row in the grid's order) gives that row its place,
// mark, lane (where the event has lanes), wind of a horizontal jump and remark (a status
// code of the place field goes to the remark where the grid takes status codes, and
// stays in the place in a road race's grid); the
// attempts, winds and tries go to that row by its key; a vertical jump's bar heights go to
// the event row; the header's wind goes to the event row of a flat race or hurdles when
// the wind rule accepts it. Lines of other bibs are passed over. Then every mark of the heat
// is brought to the entry format (normalisedMark), and every imported or changed mark of a
// sub-event of a combined event is scored afresh. Values reach the database only as bound
// parameters. False, with the reason, when anything fails: then nothing was changed.
bool importResultFile(const ResultFile& file, const ImportHeat& heat, ImportOutcome* outcome,
                      QString* error = nullptr);

} // namespace photofinish
