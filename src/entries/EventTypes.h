#pragma once

#include "platform/text/EventTypeNames.h"

#include <QString>

namespace entries {

// The event types and the type of a catalogue name live with the mark-value reader,
// which orders marks by them.
namespace tipo = platform::tipo;
using platform::eventTypeOfName;

// A relay: the name contains "Posta".
bool isRelayName(const QString& eventName);

// A combined event or one of its sub-events: the name contains "thlon".
bool isCombinedName(const QString& eventName);

// A whole combined event ("Decathlon", "Pentathlon Lan."), not one of its sub-events.
bool isWholeCombinedEvent(const QString& eventName);

// A sub-event of a combined event ("Decathlon-100", "Pentathlon Lan.-Bala").
using platform::isCombinedSubEvent;

// Members of a relay team by the event name: 4, 5, 6 or 8; 0 when the name gives none.
int relayTeamSize(const QString& eventName);

} // namespace entries
