#pragma once

#include <QString>
#include <optional>

namespace entries {

// The four team codes an entry carries, in the order of the grid's columns.
enum class TeamCode { Club, Association, ProvincialFederation, NationalFederation };

// The name behind a team code in its table (club, association, provincial or national
// federation); nothing when no row of that code has a name that is not empty.
std::optional<QString> teamCodeName(TeamCode kind, const QString& code);

} // namespace entries
