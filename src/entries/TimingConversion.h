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

// A received workbook's seed of a hand-timed ("Manual") event written in the event's
// electronic shape, which Rut_Conv_Marca leaves alone: its last field (hundredths) cut to
// tenths, with no allowance ("0.48.31" is "0.48.3" in a 400 m, "1.25.10.12" "1.25.10.1" in
// a walk, "38.47" "38.4" in a 4x100). Its fields are matched from the right, as the mark is
// read: a first field narrower than the shape's is the same time ("8.45.32" is "8.45.3" in
// a steeple as "08.45.32" is "08.45.3"), and so is a mark without the shape's first field
// ("40.30.15" is "40.30.1" in a 10000 m walk); what is given back is the cut text, with the
// mask of the event's timing (which such a text may not fill).
// Nothing for any other seed, timing or event: a mark of another shape; an event whose
// marks are no times, or whose two timings share one shape; the events timed to the whole
// second (platform::wholeSecondTimes), whose seeds hold no hundredths to cut.
std::optional<MaskedMark> seedInTenths(const QString& eventName, const QString& timing,
                                       const QString& mark);

} // namespace entries
