#pragma once

#include <QString>

namespace results {

// The conversion of one round between electronic and manual timing ("Convertir
// Cronometraje"): the timing is a piece of the event key, so the round's event row takes
// the new key and the new method (`crono`) and every entry row of the round the new
// key. Marks keep their text. Only the seven timed types ("VELOCIDAD", "OBSTACULO",
// "Marcha", "Posta", "Prueba Calle", "Marathon", "Campo a Traves") are converted.
enum class TimingConversion {
    Converted,
    KeyTaken, // the round exists under the other timing already: nothing changed
    Failed,   // nothing changed; the reason in `error`
};

// Converts the round keyed `oldKey` of an event of `eventType` to `newKey` (the same key
// with the timing piece `method`, "Manual" or "Electronico"; equal to `oldKey` when the
// key carries no timing: only the method changes), all rows or none. A missing event
// row leaves the entry rows to be converted alone. Entry rows under `newKey` make the
// key taken; an event row under it without entry rows does not: the round's own event
// row replaces it, or, when the round has none, it becomes the round's row.
TimingConversion convertRoundTiming(const QString& eventType, const QString& oldKey,
                                    const QString& newKey, const QString& method,
                                    QString* error = nullptr);

} // namespace results
