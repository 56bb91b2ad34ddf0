#pragma once

#include "tournaments/Tournament.h"

#include <QString>
#include <QStringList>

namespace entries {

// The categories the entries window offers for the tournament and the one its list shows
// at opening: the shown item of the last group added ("30-34" for the masters, "U12 A" in
// Venezuela), for a road-race tournament its "F-General", or "M-General" when its file
// holds men's categories only. The shown category is always an item (empty for no item).
struct CategoryList {
    QStringList items;
    QString shown;
    QStringList rejected; // lines of the road-race category file left out
};
CategoryList entriesCategoryList(const tournaments::Tournament& tournament);

// The categories the entries window offers for the tournament, in list order: the
// masters age groups, "U23", "Mayores", "U20", "U18", "U16", "U14", "U12" ("U12 A" and
// "U12 B" in Venezuela), each when its box is ticked, then the road-race categories of a
// marathon tournament.
QStringList entriesCategories(const tournaments::Tournament& tournament);

// The sexes offered with a category: "M" and "F", except for a road-race category ("F-...",
// "M-...") of a marathon tournament, which offers only its own sex; "Mayores" there keeps
// both.
QStringList categorySexes(const QString& category, bool marathonTournament);

} // namespace entries
