#pragma once

#include <QString>
#include <functional>

namespace tournaments {

// Replaces a club, association or federation code (reference-table modes 6, 7, 8, 16)
// in every entry of every tournament, in every athlete and in the mode's own code
// table, in one transaction. The new code is stored in capitals, as codes are
// everywhere. Refuses a new code that another row of that code table already holds. `progress`
// receives each row's position and the count of its table.
bool replaceTeamCode(int mode, const QString& oldCode, const QString& newCode,
                     QString* error = nullptr,
                     const std::function<void(int position, int count)>& progress = {});

} // namespace tournaments
