#pragma once

#include "tournaments/Tournament.h"

#include <QString>
#include <QStringList>

namespace entries {

// The categories the entries window offers for the tournament, in list order: the
// masters age groups, "U23", "Mayores", "U20", "U18", "U16", "U14", "U12" ("U12 A" and
// "U12 B" in Venezuela), each when its box is ticked, then the road-race categories of a
// marathon tournament.
QStringList entriesCategories(const tournaments::Tournament& tournament);

// The sexes offered with a category: "M" and "F", except in a marathon tournament, where
// a category beginning with "F" or "M" offers only that sex.
QStringList categorySexes(const QString& category, bool marathonTournament);

} // namespace entries
