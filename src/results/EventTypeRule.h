#pragma once

#include "entries/EventTypes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace results {

// The event type of an event of the results window, from its Spanish catalogue name; it
// sits with the mark-value reader, which reads an event's marks by its entry format.
using platform::resultsEventType;

// The column of the results grid that the search box searches after a load: the name
// column of the type's layout; -1 for a text that is no event type.
int searchColumnOfType(const QString& eventType);

// A whole combined event is keyed without timing and round and has no heats.
using entries::isCombinedSubEvent;
using entries::isWholeCombinedEvent;

// Whether the results window offers a timing list for the event (its key then carries
// the timing), decided from the name alone.
bool isResultsTimed(const QString& eventName);

// The timing pieces the heat keys of an event carry, for walks over every heat of a
// tournament: the timing methods when the key carries one (a timed event that is not a
// combined sub-event), else one empty piece.
QStringList keyTimings(const QString& eventName);

} // namespace results
