#pragma once

#include "entries/MarkMask.h"

#include <QString>
#include <optional>

namespace entries {

// A seed mark typed in the shape of the other timing method, converted to the event's
// timing: tenths ("10.5") for an "Electronico" event gain 0.24 s or 0.14 s and become
// hundredths ("10.74", mask "##.##"); hundredths for a "Manual" event lose the same and
// become tenths, cut ("10.5", mask "##.#"). Nothing when the mark is already in its
// timing's shape, fits neither shape, the event has no allowance, the timing is
// neither method, or the result would not fit two digits of seconds: the box then
// keeps its mark and mask.
std::optional<MaskedMark> Rut_Conv_Marca(const QString& eventName, const QString& timing,
                                         const QString& mark);

} // namespace entries
