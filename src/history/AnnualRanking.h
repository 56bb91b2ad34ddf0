#pragma once

#include "platform/db/SqlMatch.h"

#include <QString>
#include <QVariant>
#include <optional>
#include <span>

namespace history {

// The event types of the rankings chart, in the order of its list. `name` is the Spanish
// list item (the flat races' has two blanks after the hyphen); `type` the program's event
// type, which names the tables and the direction of the marks.
struct RankingType {
    const char* name;
    const QString& type;
    bool timed; // the timing list is offered
};
std::span<const RankingType> rankingTypes();

// The row of the list item whose Spanish name equals `spanishName`, letter case ignored.
std::optional<int> rankingTypeIndex(const QString& spanishName);

// The names of the events the type's table holds, greatest first in text order, empty
// names left out.
platform::SqlCondition eventNamesStatement(int typeIndex);

// Whose marks count: everybody, the thirteen South-American national federations, or the
// entries that carried one team code in any of their four team columns.
struct PlaceFilter {
    enum class Kind { Everybody, SouthAmerica, Team };
    Kind kind = Kind::Everybody;
    QVariant code;
    bool operator==(const PlaceFilter&) const = default;
};

// What the place list's item names. The team tables are looked up first (club, association,
// provincial, national federation); a name none holds is the South-American list or
// everybody when it is one of those two fixed items, and otherwise keeps `kept`. Nothing,
// with the reason, when a table cannot be read.
enum class FixedPlace { None, World, SouthAmerica };
std::optional<PlaceFilter> resolvePlaceFilter(const QString& placeText, FixedPlace fixed,
                                              const PlaceFilter& kept, QString* error = nullptr);

struct RankingRequest {
    int typeIndex = 0;
    QString event;
    QString sex;        // "M" or "F"
    QString timing;     // Spanish: "Electronico" or "Manual"; timed types only
    int rows = 20;      // 1..99
    int firstYear = 0;  // four digits
    QString athleteKey; // the athletes window's athlete, for the marathon
    PlaceFilter place;
};

// The ranking of best annual marks: per year, athlete name (relay team name) and national
// federation, the best mark by value in the event's direction, best first, the first
// `rows` groups. Marks are read as the event reads its groups (eventMarkValue). Columns:
// año (an empty text for combined events, which rank over all years), Nombre,
// federacionnac, MejorMarcaAnual (the mark as stored), then hidden helpers. The marathon
// ranks the one athlete of `athleteKey`: año and MejorMarcaAnual, one row per year, at
// most fifty, with the event of each mark (ExprPrueba), each mark read by its own event.
// Marks without a value (empty, "-", codes) never count.
platform::SqlCondition rankingStatement(const RankingRequest& request);

} // namespace history
