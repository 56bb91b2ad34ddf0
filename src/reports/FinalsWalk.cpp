#include "reports/FinalsWalk.h"

#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "results/HeatRows.h"

namespace reports {

bool isFinal(const photofinish::ProgrammeHeat& p)
{
    return p.heat.eventType == entries::tipo::kCombinada ||
           p.heat.round.startsWith(QLatin1String("Final_"));
}

bool walkProgrammeHeats(const tournaments::Tournament& t, const HeatFilter& keep,
                        const HeatVisitor& visit, QString* error)
{
    platform::DataControl rows;
    QString lastType;
    for (const photofinish::ProgrammeHeat& p :
         photofinish::programmeHeats(t, photofinish::CombinedEvents::WholeEvents)) {
        if (keep && !keep(p))
            continue;
        const photofinish::HeatOfEvent& heat = p.heat;
        // A marathon event reads every marathon entry of the tournament and keeps those of
        // the heat; the rows read for the previous marathon heat serve again.
        const bool reuse =
            heat.eventType == entries::tipo::kMarathon && lastType == entries::tipo::kMarathon;
        const results::HeatSelection selection{heat.eventType, heat.event, heat.key,
                                               t.id_tor,       t.inicio,   t.otr,
                                               heat.category,  heat.sex,   heat.timing};
        QString reason;
        if (!results::loadHeatRows(rows, selection, reuse, &reason)) {
            if (error)
                *error = heat.key + QStringLiteral(": ") + reason;
            return false;
        }
        lastType = heat.eventType;
        visit(p, rows.recordset());
    }
    return true;
}

bool walkFinals(const tournaments::Tournament& t, const HeatVisitor& visit, QString* error)
{
    return walkProgrammeHeats(t, isFinal, visit, error);
}

} // namespace reports
