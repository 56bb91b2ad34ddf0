#pragma once

#include "catalogue/ResultsEventList.h"
#include "entries/RoadRaceCategories.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <QStringList>

namespace results {

// The categories the results window offers for a tournament, in the order of its list.
struct CategoryOffer {
    QStringList items; // the standard categories, then the road-race ones
    // The one the list shows: the last standard category or road-race "General" offered;
    // empty when none is.
    QString shown;
    // The tournament runs road races: the button "Cargar Marcas por Nº" shows.
    bool roadRace = false;
    // "F" or "M" when a road-race group left the sex list with that one item (men last).
    QString onlySex;
    // Lines of the road-race category file refused as categories.
    QStringList rejectedLines;
};

// A standard category is offered when its box is ticked and its name, upper-cased,
// occurs in the programme text (case counting), or when all events are to be loaded.
// Road races add, per sex whose "General" category the programme holds (or all events):
// "F-General", the road-race categories of that sex as `roadRace` lists them (the
// entries side's reading of the place's category file, or its fixed list), "F-Especial";
// then the same for "M".
CategoryOffer offeredCategories(const tournaments::Tournament& tournament,
                                const entries::RoadRaceCategories& roadRace);

// The same, reading the road-race categories of the tournament's place (only for a
// road-race tournament).
CategoryOffer offeredCategories(const tournaments::Tournament& tournament);

// What the results event list of a category and sex reads of the tournament.
catalogue::ResultsListInput eventListInput(const tournaments::Tournament& tournament,
                                           const QString& category, const QString& sex);

} // namespace results
