#pragma once

#include "entries/EntryRows.h"

#include "combined/CombinedMembers.h"
#include "shell/Translation.h"

#include <QString>
#include <QStringList>

namespace combined {

// The facts the choice of a member reads from an entry request.
CombinedEntryFacts factsOf(const entries::EntryRequest& request);

// The key of a sub-event: the combined key, "-", the sub-event's name and "-Final_A".
QString subEventKey(const QString& combinedKey, const QString& subEvent);

// Rut_Comb: enters the request's athlete in a whole combined event under `combinedKey`
// (tournament, category, sex and event name). An athlete who already has the combined
// entry in this tournament is refused (the notice unless notices are off) and nothing is
// written. Otherwise, in one transaction: the athlete's row of `combinadas_tor_atl`, then
// for each sub-event of the member that serves the entry its event row when missing and
// the athlete's entry in it when missing. When no member serves the entry the combined
// row stands alone and the user is told so (unless notices are off). A failure of the
// database undoes everything and is reported in `error`. The entry service calls it as
// the writer of "Combinada" events, inside the transaction of the whole entry.
entries::RowWrite Rut_Comb(const entries::EntryRequest& request, const QString& combinedKey,
                           shell::FilledTexts& notices, QString* error);

} // namespace combined
