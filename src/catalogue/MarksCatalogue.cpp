/*
 * Picks one event list from three selectors: indoor overrides the category, and an unknown
 * category gives an empty list.
 */
#include "catalogue/MarksCatalogue.h"

#include "catalogue/MarksLists.h"

namespace catalogue {

QStringList marksEventNames(const MarksCatalogueInput& input)
{
    QStringList names;
    if (input.indoor) {
        appendIndoor(names, marks::indoorLists(), input.sex);
        return names;
    }
    const auto* branch = branchOf(marks::categoryChain(), input.category);
    if (!branch)
        return names;
    // Without the sex-blind flag, a sex other than "M" or "F" yields nothing.
    if (branch->sexBlind || input.sex == QLatin1String("M"))
        appendNames(names, branch->men);
    else if (input.sex == QLatin1String("F"))
        appendNames(names, branch->women);
    return names;
}

} // namespace catalogue
