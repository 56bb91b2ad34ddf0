#pragma once

#include <QList>
#include <QString>
#include <optional>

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
// key taken; an event row under it without entry rows does not (conditions typed on the
// emptied heat of the other timing): when the round has no event row it becomes the
// round's row; otherwise the round's own row takes its place, and keeps every condition
// typed there that the round's row leaves blank (see replacedConditions for the others).
TimingConversion convertRoundTiming(const QString& eventType, const QString& oldKey,
                                    const QString& newKey, const QString& method,
                                    QString* error = nullptr);

// A condition typed on the event row under the new key that the conversion replaces by
// the round's own: the caption of its box ("Hora", "Temperatura"...), what was typed and
// what stays.
struct ReplacedCondition {
    QString caption;
    QString typed;
    QString kept;
    bool operator==(const ReplacedCondition&) const = default;
};

// What convertRoundTiming would replace, to be said before it runs: the conditions
// (date, hour, sheet comment, temperature, wind, humidity, pressure, partial times, hurdle
// height, distance) of an event row under `newKey` without entries that the round's own
// row holds with another value; empty when nothing typed is lost. Nothing when the
// database fails (`error` says why).
std::optional<QList<ReplacedCondition>> replacedConditions(const QString& eventType,
                                                           const QString& oldKey,
                                                           const QString& newKey,
                                                           QString* error = nullptr);

} // namespace results
