#pragma once

#include "entries/EntryRows.h"
#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace entries {

// Entering an athlete into a whole combined event writes his row of the combined event
// and his rows of its sub-events. That work belongs to the combined-events folder, built
// on top of this one: it registers its writer here, and the entry service calls it inside
// the entry's transaction with the combined key (no timing, no round). Until a writer is
// registered, combined entries are refused with a notice.
using CombinedEntryWriter = std::function<RowWrite(const EntryRequest& request, const QString& key,
                                                   shell::FilledTexts& notices, QString* error)>;

void registerCombinedEntryWriter(CombinedEntryWriter writer);
const CombinedEntryWriter& combinedEntryWriter();

} // namespace entries
