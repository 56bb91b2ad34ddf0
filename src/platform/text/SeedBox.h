#pragma once

#include "platform/text/MarkValue.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// What the entries window's seed-mark box receives for an event: its input mask ("#" a
// digit, "." a separator) and the text it starts from, which fits the mask.
struct MaskedMark {
    QString mask;
    QString text;
    bool operator==(const MaskedMark&) const = default;
};

// The mask and starting text of the seed-mark box for an event (Spanish catalogue name,
// compared whole and letter case exact) and the timing text of the entries window. A name
// of no row of the box's table ("500", "Marcha 20 km", "2 kms Marathon", "5-Triathlon",
// "1 Hora") gets those of its entry format (entryFormat under the same timing: the text
// the results window shows for it, "9.99.99.99", "9999", "99.999"; the mask a "#" for
// every digit), never what the box held for another event. Nothing for an empty name.
std::optional<MaskedMark> seedBoxFormat(const QString& eventName, const QString& timing);

// Whether the event's name is a row of the box's table, whose seeds have the fixed shape
// of its pairs. The others never had one: a seed of theirs is any text their seeds read
// as a value (seedMarkReader).
bool seedBoxRow(const QString& eventName);

// Whether `mark` is a text the seed-mark box starts from for `eventName` under either
// timing (seedBoxFormat): the mask with every place a "9" ("9.99.99" for a 1500, "99.99"
// for a 100, "9999" for a numbered triathlon, "99.999" for the hour run) or a "0"
// ("00.00", "0000"). It is how the box holds an athlete without a mark: stored as the box
// shows it, it is no mark wherever a declared seed is read (seedMarkReader), the weakest
// seed of its event, never the best.
bool isSeedBoxFill(QStringView mark, const QString& eventName);

// How the declared seeds (`mejor_marca`) of `eventName` are read: as the event reads its
// marks (eventMarkReader), but for the texts of isSeedBoxFill, which are no mark. A result
// (`marca`) is read by eventMarkReader alone: "99.99" is a real 200 m there. SQL reads seeds
// the same way with event_seed_value(mark, event).
MarkReader seedMarkReader(const QString& eventName);

} // namespace platform
