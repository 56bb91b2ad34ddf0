/*
 * Picks out the heats that count as finals, by event type or round-name prefix, and hands that
 * test to the shared programme walk, which calls the visitor.
 */
#include "reports/FinalsWalk.h"

#include "entries/EventTypes.h"

namespace reports {

bool isFinal(const photofinish::ProgrammeHeat& p)
{
    return p.heat.eventType == entries::tipo::kCombinada ||
           p.heat.round.startsWith(QLatin1String("Final_"));
}

bool walkFinals(const tournaments::Tournament& t, const photofinish::HeatRowsVisitor& visit,
                QString* error)
{
    return photofinish::walkHeatRows(t, photofinish::CombinedEvents::WholeEvents, isFinal, visit,
                                     error);
}

} // namespace reports
