#pragma once

#include "entries/EventKey.h"
#include "platform/db/SqlMatch.h"

#include <QString>

namespace entries {

// The entries of an event as the entries grid holds them, as a condition on `id_pru`:
// in the entries context every round of the event (its key without round followed by
// "-"), a whole combined event by its exact key; in the results context the round's
// key. `eventType` is the event's type (FormMen().AuxTabla); `column` the key column as
// the statement names it (from the program's own text).
platform::SqlCondition gridEntriesCondition(const EventSelection& event, const QString& eventType,
                                            int context, const QString& round,
                                            const QString& column = QStringLiteral("id_pru"));

// True when the event has an entry in any of the rounds the entries grid shows.
bool eventHasEntries(const EventSelection& event, const QString& eventType, int context,
                     const QString& round);

} // namespace entries
