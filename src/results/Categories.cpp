/*
 * Builds the list of categories from the tournament's tick boxes and programme text, and packs the
 * tournament's fields for the event list. Standard categories come first, in table order, then the
 * road-race ones by sex. The overload with one argument obtains the road-race categories and hands
 * over to the other. Each call of offer() overwrites the category shown, so the order of the steps
 * decides which one the window ends up showing.
 */
#include "results/Categories.h"

namespace results {
namespace {

// Ties a tick box, held as a pointer to the tournament's bool member, to the names it may offer;
// each name must still pass the programme test.
struct CategoryBox {
    bool tournaments::Tournament::*ticked;
    std::initializer_list<const char*> candidates;
};

void offer(CategoryOffer& offer, const QString& category)
{
    offer.items << category;
    offer.shown = category;
}

// The road-race categories of one sex ("F" or "M") as the entries side lists them,
// without the "General" and "Especial" items it adds itself: the fixed list without a
// file, else the file's lines of that sex as they stand.
QStringList roadRaceLinesOfSex(const entries::RoadRaceCategories& roadRace, QChar sex)
{
    QString general = QString(sex) + QStringLiteral("-General");
    QString special = QString(sex) + QStringLiteral("-Especial");
    QStringList lines;
    for (const QString& item : roadRace.items) {
        if (!item.startsWith(sex))
            continue;
        // An item that starts with the sex is never empty, so a cleared text matches nothing more
        // and a second "F-General" line stays in the list.
        if (item == general)
            general.clear(); // only its first occurrence is the added one
        else if (item == special)
            special.clear();
        else
            lines << item;
    }
    return lines;
}

} // namespace

CategoryOffer offeredCategories(const tournaments::Tournament& t,
                                const entries::RoadRaceCategories& roadRace)
{
    using T = tournaments::Tournament;
    static const CategoryBox boxes[] = {
        {&T::wma,
         {"30-34", "35-39", "40-44", "45-49", "50-54", "55-59", "60-64", "65-69", "70-74", "75-79",
          "80-84", "85-89", "90-94", "95-99", "100+"}},
        {&T::sub23, {"U23"}},
        {&T::mayores, {"Mayores"}},
        {&T::juveniles, {"U20"}},
        {&T::menores, {"U18"}},
        {&T::cadetes, {"U16"}},
        {&T::infantiles, {"U14"}},
    };
    // Only the category is upper-cased: "Mayores" is sought as "MAYORES", "F-General" as
    // "F-GENERAL".
    const auto inProgramme = [&t](const QString& category) {
        return t.cargarTodasLasPruebas || t.Pruebas.contains(category.toUpper());
    };
    CategoryOffer result;
    for (const CategoryBox& box : boxes) {
        if (!(t.*box.ticked))
            continue;
        for (const char* candidate : box.candidates)
            if (inProgramme(QString::fromUtf8(candidate)))
                offer(result, QString::fromUtf8(candidate));
    }
    // Kept out of the table because the names depend on the country: "VEN" has two U12 groups, the
    // others one.
    if (t.preInfantiles) {
        const QStringList u12 = t.pais == QLatin1String("VEN")
                                    ? QStringList{QStringLiteral("U12 A"), QStringLiteral("U12 B")}
                                    : QStringList{QStringLiteral("U12")};
        for (const QString& candidate : u12)
            if (inProgramme(candidate))
                offer(result, candidate);
    }
    if (!t.otr)
        return result;
    result.roadRace = true;
    result.rejectedLines = roadRace.rejected;
    for (QChar sex : {u'F', u'M'}) {
        const QString general = QString(sex) + QStringLiteral("-General");
        if (!inProgramme(general))
            continue;
        // The "General" category becomes the one shown; the others are only listed.
        offer(result, general);
        // Appended directly, not through offer(), so that "General" stays the one shown. With both
        // sexes in the programme, the list ends with shown "M-General" and onlySex "M".
        result.items << roadRaceLinesOfSex(roadRace, sex)
                     << QString(sex) + QStringLiteral("-Especial");
        result.onlySex = QString(sex);
    }
    return result;
}

CategoryOffer offeredCategories(const tournaments::Tournament& tournament)
{
    // Empty road-race categories will do here, since the other overload returns before it uses
    // them when `otr` is off.
    if (!tournament.otr)
        return offeredCategories(tournament, {});
    return offeredCategories(tournament, entries::Rut_Car_Cat_Mara(tournament.lugar));
}

catalogue::ResultsListInput eventListInput(const tournaments::Tournament& t,
                                           const QString& category, const QString& sex)
{
    using catalogue::BoxValue;
    const auto box = [](bool ticked) { return ticked ? BoxValue::Ticked : BoxValue::Clear; };
    return {
        category, sex,   t.Pruebas, box(t.cargarTodasLasPruebas), box(t.otr), box(t.pistaCubierta),
        t.nombre, t.pais};
}

} // namespace results
