#include "catalogue/EntriesCatalogue.h"

#include "catalogue/EntriesLists.h"

namespace catalogue {
namespace {

void appendCategoryLists(QStringList& out, const EntriesCatalogueInput& input)
{
    const auto* branch = branchOf(entries::categoryChain(), input.category);
    if (!branch)
        return;
    const bool men = input.sex == QLatin1String("M");
    if (!men && input.sex != QLatin1String("F"))
        return;
    for (const entries::CountryLists& lists : branch->countries) {
        if (input.country == QString::fromUtf8(lists.country)) {
            appendNames(out, men ? lists.men : lists.women);
            return;
        }
    }
    appendNames(out, men ? branch->men : branch->women);
    if (input.profile == QLatin1String("Administrador"))
        appendNames(out, men ? branch->menAdmin : branch->womenAdmin);
}

} // namespace

QStringList entriesEventNames(const EntriesCatalogueInput& input)
{
    QStringList names;
    if (input.marathon)
        appendNames(names, entries::marathonDistances());
    if (input.indoor)
        appendIndoor(names, entries::indoorLists(), input.sex);
    else
        appendCategoryLists(names, input);
    return names;
}

} // namespace catalogue
