#pragma once

#include "entries/EventKey.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <functional>
#include <optional>

namespace entries {

// Rut_Rep_Pru_Tor: the tournament's programme made again from its stored entries. Walks
// the entries window's catalogue in list order (categories, their sexes, their events,
// "Electronico" before "Manual" for timed events) and writes one programme line for every
// combination with an entry in any round (a whole combined event by its own key), after
// the header. `profile` is the signed-in user's (it widens some event lists); `progress`
// (Rut_Rep_Men) hears of each combination before it is looked at. Stores the programme and
// brings the tournament window's copy up to date. The new text, or nothing (with the
// reason in `error`) when it could not be stored.
std::optional<QString>
Rut_Rep_Pru_Tor(const tournaments::Tournament& tournament, const QString& profile,
                const std::function<void(const EventSelection&)>& progress = {},
                QString* error = nullptr);

} // namespace entries
