#pragma once

#include <QString>

namespace results {

// Settings stored with an event that the results window changes: the attempt-sequence
// flag of a field event, the detail flag of a whole combined event and the timing of a
// combined sub-event.

// Which field events keep attempt sequences, by the Spanish catalogue name: the jumps
// ("*Garrocha*", "*Largo", "*Triple", "*Alto") in `salto`, the throws ("*Martillo",
// "*Bala", "*Disco", "*Jabalina" and the event "Pelota de Beisbol" itself) in
// `lanzamiento`; no other event.
enum class SequenceGroup { Jump, Throw, Other };
SequenceGroup sequenceGroup(const QString& eventName);
// Vertical jumps also record their bar heights: names containing "Garrocha" or "Alto".
bool recordsBarHeights(const QString& eventName);
// The window that records the attempts: the vertical one for names ending in "Garrocha"
// or "Alto", the other one for every other event.
bool usesVerticalAttempts(const QString& eventName);

// Stores `secuencia` ("X" ticked, "-" not) in the event row of `key` of the group's
// table. A missing row or an event of no group stores nothing and is no error.
bool storeSequenceFlag(SequenceGroup group, const QString& key, bool ticked,
                       QString* error = nullptr);

// The detail flag of a whole combined event as its first entry row holds it: ticked
// only for "X" (no row, an empty or any other value: not ticked).
bool storedCombinedDetail(const QString& combinedKey);
// Stores the flag ("X" or "-") in every entry row of the combined event, all or none.
bool storeCombinedDetail(const QString& combinedKey, bool ticked, QString* error = nullptr);

enum class TimingStored { Stored, Unchanged, NoRow, Failed };
// Stores `timing` ("Electronico" or "Manual") as the `crono` of a combined sub-event's
// row in the table of `eventType` ("VELOCIDAD", "OBSTACULO" or "Marcha"). A new timing
// makes the stored points of the sub-event's entries void (" "): they were scored under
// the old one and are scored again. Both in one transaction. Unchanged when the row
// already holds that timing; NoRow without a row (or for another type); Failed, with the
// reason, when the database refuses the look-up or the change.
TimingStored storeSubEventTiming(const QString& eventType, const QString& key,
                                 const QString& timing, QString* error = nullptr);

} // namespace results
