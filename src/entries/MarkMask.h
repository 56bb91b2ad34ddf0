#pragma once

#include "platform/text/SeedBox.h"

#include <QString>
#include <optional>

namespace entries {

using platform::MaskedMark;

// The mask and initial text of the seed-mark box for an event and the timing text of the
// entries window (platform::seedBoxFormat, where the seed readers also find the box's
// empty state); an event of no row of its table gets its entry format's. Nothing for an
// empty name: the box keeps the mask and text it had. Either way the caller empties the
// box's tool tip.
inline std::optional<MaskedMark> Rut_Formato(const QString& eventName, const QString& timing)
{
    return platform::seedBoxFormat(eventName, timing);
}

} // namespace entries
