#pragma once

#include <QString>
#include <optional>

namespace entries {

// What the seed-mark box receives: its input mask ("#" a digit, "." a separator) and a
// text that fits it.
struct MaskedMark {
    QString mask;
    QString text;
    bool operator==(const MaskedMark&) const = default;
};

// The mask and initial text of the seed-mark box for an event (Spanish catalogue name,
// compared whole and letter case exact) and the timing text of the entries window.
// Nothing for a name of no row: the box keeps the mask and text it had. Either way
// the caller empties the box's tool tip.
std::optional<MaskedMark> Rut_Formato(const QString& eventName, const QString& timing);

} // namespace entries
