/*
 * Builds the list of categories a tournament offers from its flags, along with the one to show,
 * and tells which sexes a category has. The groups are added in a fixed order and each one present
 * overwrites the shown category, so the last one wins. Road-race categories come from
 * Rut_Car_Cat_Mara and touch that choice only when there are any.
 */
#include "entries/EntryCategories.h"

#include "entries/RoadRaceCategories.h"

namespace entries {

CategoryList entriesCategoryList(const tournaments::Tournament& t)
{
    CategoryList list;
    if (t.wma) {
        list.items << "30-34"
                   << "35-39"
                   << "40-44"
                   << "45-49"
                   << "50-54"
                   << "55-59"
                   << "60-64"
                   << "65-69"
                   << "70-74"
                   << "75-79"
                   << "80-84"
                   << "85-89"
                   << "90-94"
                   << "95-99"
                   << "100+";
        list.shown = QStringLiteral("30-34");
    }
    // The order here sets both the list and the choice: with sub23 and juveniles ticked the items
    // are U23 and U20, and U20 is shown.
    const std::pair<bool, const char*> single[] = {{t.sub23, "U23"},     {t.mayores, "Mayores"},
                                                   {t.juveniles, "U20"}, {t.menores, "U18"},
                                                   {t.cadetes, "U16"},   {t.infantiles, "U14"}};
    for (const auto& [ticked, category] : single) {
        if (ticked) {
            list.items << QString::fromLatin1(category);
            list.shown = list.items.last();
        }
    }
    if (t.preInfantiles) {
        if (t.pais == QLatin1String("VEN")) {
            list.items << "U12 A"
                       << "U12 B";
            list.shown = QStringLiteral("U12 A");
        } else {
            list.items << "U12";
            list.shown = QStringLiteral("U12");
        }
    }
    if (t.otr) {
        const RoadRaceCategories roadRace = Rut_Car_Cat_Mara(t.lugar);
        list.items << roadRace.items;
        list.rejected = roadRace.rejected;
        // The road races' general category is shown; a file without women's categories
        // has none for women, and the list never shows a text that is not one of its items.
        for (const QString& general : {roadRace.shown, QStringLiteral("M-General")}) {
            if (roadRace.items.contains(general)) {
                list.shown = general;
                break;
            }
        }
        // With neither general category present, a choice left by an earlier group, such as U20,
        // gives way to the first road-race item.
        if (!roadRace.items.contains(list.shown) && !roadRace.items.isEmpty())
            list.shown = roadRace.items.first();
    }
    return list;
}

QStringList entriesCategories(const tournaments::Tournament& t)
{
    return entriesCategoryList(t).items;
}

QStringList categorySexes(const QString& category, bool marathonTournament)
{
    // A road-race category carries its sex in its first letter: M-General gives M alone.
    if (marathonTournament && isRoadRaceCategory(category))
        return {category.left(1)};
    return {QStringLiteral("M"), QStringLiteral("F")};
}

} // namespace entries
