#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace entries {

// An athlete's age in a tournament, one rule wherever the entries side shows it: the
// year of the tournament's start ("dd/mm/yyyy") minus a birth year of four digits;
// nothing when either is missing or malformed.
std::optional<int> athleteAge(const QString& tournamentStart, const QString& birthYear);

// The year ages are counted to, as a value to bind: the start's year, or Null.
QVariant ageYear(const QString& tournamentStart);

// The same rule in SQL over the birth-year column `column` (from the program's own
// text), binding ageYear() once in place of its "?". Null where there is no age.
QString athleteAgeSql(const QString& column);

} // namespace entries
