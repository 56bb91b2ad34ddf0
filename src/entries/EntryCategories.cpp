#include "entries/EntryCategories.h"

#include "entries/RoadRaceCategories.h"

namespace entries {

QStringList entriesCategories(const tournaments::Tournament& t)
{
    QStringList categories;
    if (t.wma)
        categories << "30-34"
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
    const std::pair<bool, const char*> single[] = {{t.sub23, "U23"},     {t.mayores, "Mayores"},
                                                   {t.juveniles, "U20"}, {t.menores, "U18"},
                                                   {t.cadetes, "U16"},   {t.infantiles, "U14"}};
    for (const auto& [ticked, category] : single)
        if (ticked)
            categories << QString::fromLatin1(category);
    if (t.preInfantiles) {
        if (t.pais == QLatin1String("VEN"))
            categories << "U12 A"
                       << "U12 B";
        else
            categories << "U12";
    }
    if (t.otr)
        categories << Rut_Car_Cat_Mara(t.lugar).items;
    return categories;
}

QStringList categorySexes(const QString& category, bool marathonTournament)
{
    if (marathonTournament) {
        if (category.startsWith(u'F'))
            return {QStringLiteral("F")};
        if (category.startsWith(u'M'))
            return {QStringLiteral("M")};
    }
    return {QStringLiteral("M"), QStringLiteral("F")};
}

} // namespace entries
