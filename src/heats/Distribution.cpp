#include "heats/Distribution.h"

#include "heats/HeatEntry.h"
#include "heats/HeatMoves.h"

namespace heats {
namespace {

// "Serie_1 (3 atletas)" for every heat of the round up to `last` that holds athletes.
std::optional<QStringList> occupiedHeats(const HeatEvent& event, Round round, int last,
                                         QString* error)
{
    QStringList occupied;
    for (int n = 1; n <= last; ++n) {
        const QString label = heatLabel(round, n);
        const auto held = heatEntrants(event, label, error);
        if (!held)
            return std::nullopt;
        if (!held->empty())
            occupied << QStringLiteral("%1 (%2)").arg(label).arg(held->size());
    }
    return occupied;
}

} // namespace

std::optional<std::vector<Placement>> plannedPlacements(const DistributionRequest& request,
                                                        QString* error)
{
    const auto entrants = heatEntrants(request.event, request.sourceHeat, error);
    if (!entrants)
        return std::nullopt;
    // The seeds are read as the round reads them, whoever asked.
    auto reader = roundSeedReader(request.event, request.sourceHeat, *entrants, error);
    if (!reader)
        return std::nullopt;
    SeedingOptions seeding = request.seeding;
    seeding.reader = std::move(*reader);
    const std::vector<int> order = seedingOrder(*entrants, seeding);
    const std::vector<int> heats = heatSequence(
        request.seeding.rule, static_cast<int>(order.size()), request.heats, request.blockSize);
    std::vector<Placement> placements;
    for (size_t p = 0; p < order.size(); ++p)
        placements.push_back({(*entrants)[order[p]], heats[p], heatLabel(request.round, heats[p])});
    return placements;
}

HeatOutcome distributeIntoHeats(const DistributionRequest& request)
{
    QString why;
    const auto placements = plannedPlacements(request, &why);
    if (!placements)
        return HeatOutcome::failed(why);
    if (placements->empty())
        return {};
    int last = 0;
    for (const Placement& p : *placements)
        last = std::max(last, p.number);
    last = std::max(last, request.heats);
    if (last > heatLimit(request.round))
        return HeatOutcome::refused(
            {QString::fromUtf8("Se necesitan %1 series y se pueden armar hasta %2"),
             {QString::number(last), QString::number(heatLimit(request.round))}});
    const auto occupied = occupiedHeats(request.event, request.round, last, &why);
    if (!occupied)
        return HeatOutcome::failed(why);
    if (!occupied->isEmpty())
        return HeatOutcome::refused({QString::fromUtf8("Estas series ya tienen atletas: %1. "
                                                       "Elimínelos antes de armar las series de "
                                                       "nuevo"),
                                     {occupied->join(QStringLiteral(", "))}});

    return HeatOutcome::written([&](QString* error) {
        for (const Placement& p : *placements) {
            const QString seedMark = seedMarkOfMove(request.sourceHeat, p.heat) == SeedMark::Result
                                         ? p.entrant.mark
                                         : p.entrant.bestMark;
            if (enterIntoHeat(request.event, p.entrant, p.heat, seedMark, p.entrant.place, error) ==
                entries::RowWrite::Failed)
                return false;
        }
        return true;
    });
}

} // namespace heats
