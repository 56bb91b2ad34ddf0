#pragma once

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
// compared whole and letter case exact) and the timing text of the entries window.
// Nothing for a name of no row: the box keeps the mask and text it had.
std::optional<MaskedMark> seedBoxFormat(const QString& eventName, const QString& timing);

// Whether `mark` is the text the seed-mark box starts from for `eventName` under either
// timing: the mask with every place a "9" ("9.99.99" for a 1500, "99.99" for a 100,
// "9999" for a numbered triathlon, "99.999" for the hour run) or a "0" ("00.00", "0000").
// It is how the box holds an athlete without a mark: stored as the box shows it, it is
// no mark wherever marks are read (MarkReader), never the best of its event.
bool isSeedBoxFill(QStringView mark, const QString& eventName);

} // namespace platform
