/*
 * Gives each entrant of a heat a lane, by a fixed order or by draw, and writes it to his entry
 * row. assignLanes makes every check before it writes, then pairs two lists by rank: the seeding
 * order says who is at each rank, the lane order which lane that rank gets. The updates share one
 * transaction, so a heat is assigned whole or not at all.
 */
#include "heats/Lanes.h"

#include "platform/db/Sql.h"
#include "platform/seams/Seams.h"
#include "platform/text/NamePattern.h"

#include <numeric>

namespace heats {
namespace {

// The position is the rank and the value the lane: in the "100" list the first seeded gets lane 3
// and the last lane 1.
std::vector<int> eightLaneOrder(const QString& name)
{
    if (name == QLatin1String("100") || platform::nameMatches(u"*-100", name))
        return {3, 4, 5, 6, 2, 7, 8, 1};
    if (name == QLatin1String("200") || platform::nameMatches(u"*-200", name))
        return {5, 6, 7, 4, 3, 8, 2, 1};
    if (platform::matchesAnyName(name, {"400", "800", "*-400", "*-800"}))
        return {4, 5, 6, 7, 3, 8, 1, 2};
    return {4, 5, 3, 6, 8, 7, 1, 2};
}

} // namespace

// Each list names every lane from 1 to `lanes` once. Any other lane count gives an empty list,
// which assignLanes refuses.
std::vector<int> laneOrder(int lanes, const QString& eventName)
{
    switch (lanes) {
    case 4:
        return {2, 3, 4, 1};
    case 5:
        return {2, 3, 4, 1, 5};
    case 6:
        return {3, 4, 2, 5, 1, 6};
    case 7:
        return {3, 4, 2, 5, 1, 6, 7};
    case 8:
        return eightLaneOrder(eventName);
    case 9:
        return {4, 5, 3, 6, 2, 7, 1, 8, 9};
    case 10:
        return {5, 6, 4, 7, 3, 8, 2, 9, 1, 10};
    default:
        return {};
    }
}

// Lanes 1 to `entrants` in random order: five entrants draw among lanes 1 to 5 even when there are
// eight. A negative count gives an empty list.
std::vector<int> drawnLanes(int entrants)
{
    std::vector<int> lanes(std::max(0, entrants));
    std::iota(lanes.begin(), lanes.end(), 1);
    // Fisher-Yates: every order equally likely.
    for (int i = entrants - 1; i > 0; --i)
        std::swap(lanes[i], lanes[platform::seams::random().bounded(i + 1)]);
    return lanes;
}

HeatOutcome assignLanes(const LaneRequest& request)
{
    if (!request.lanes || !request.event.runInLanes())
        return {};
    const int lanes = *request.lanes;
    QString why;
    const auto entrants = heatEntrants(request.event, request.heat, &why);
    if (!entrants)
        return HeatOutcome::failed(why);
    const int count = static_cast<int>(entrants->size());
    // This check also keeps order[rank] in range below, as a fixed order has exactly `lanes`
    // items.
    if (count > lanes)
        return HeatOutcome::refused(
            {QString::fromUtf8("%1 tiene %2 atletas y hay %3 andariveles: no se colocan"),
             {request.heat, QString::number(count), QString::number(lanes)}});
    const std::vector<int> order =
        request.draw ? drawnLanes(count) : laneOrder(lanes, request.event.name());
    if (order.empty() && !request.draw)
        return HeatOutcome::refused({QString::fromUtf8("Los andariveles se colocan por orden para "
                                                       "4 a 10 andariveles; con %1 use el sorteo"),
                                     {QString::number(lanes)}});
    // Tested after the refusals, so an empty heat with 3 lanes and no draw is still refused.
    if (count == 0)
        return {};

    auto reader = roundSeedReader(request.event, request.heat, *entrants, &why);
    if (!reader)
        return HeatOutcome::failed(why);
    SeedingOptions seeds;
    seeds.rule = request.byPlace ? SeedingRule::PlaceObtained : SeedingRule::TimedFinal;
    seeds.direction = request.event.direction();
    seeds.reader = std::move(*reader);
    const std::vector<int> seeded = seedingOrder(*entrants, seeds);
    const QString update = QStringLiteral("UPDATE %1 SET Andanivel = ? WHERE rowid = ?")
                               .arg(platform::quoteIdentifier(request.event.entryTable()));
    return HeatOutcome::written([&](QString* error) {
        // In a "100" with 8 lanes, rank 0 writes lane 3 to the row of entrant seeded[0]. With
        // fewer entrants the last lanes of the order stay free.
        for (int rank = 0; rank < count; ++rank)
            if (!platform::execSqlOneRow(update, {order[rank], (*entrants)[seeded[rank]].rowid},
                                         error))
                return false;
        return true;
    });
}

} // namespace heats
