#pragma once

#include "shell/Translation.h"

#include <QString>
#include <optional>

namespace entries {

// The greatest age "no limit" stands for.
inline constexpr int kNoAgeLimit = 20000;

// The maximum age allowed in a category (upper-cased, compared whole): "U23" 22,
// "U20" 19, "U18" 17, "U16" 15, "U14" 13, "U12" 11; any other category has none.
int categoryMaximumAge(const QString& category);

// The refusal of an entry whose athlete is older than the category allows, or nothing
// when the entry may go on. `age` is the text of the age label (no number there counts
// as 0); an age equal to the maximum passes; the profile "Administrador" always passes.
std::optional<shell::FilledText> ageRefusal(const QString& age, const QString& category,
                                            const QString& profile);

} // namespace entries
