#include "photofinish/ProgrammeWalk.h"

#include "catalogue/ResultsEventList.h"
#include "entries/EntryCategories.h"
#include "entries/EventKey.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"
#include "results/Categories.h"
#include "results/EventTypeRule.h"
#include "results/HeatRows.h"
#include "results/KeyAndTitle.h"
#include "results/RoundLists.h"

namespace photofinish {

bool inProgramme(const QString& upperProgramme, const entries::EventSelection& event)
{
    QString key;
    if (event.event == QLatin1String("xxxx") || event.event == QLatin1String("XXXX"))
        key = QString(29, u'x');
    else if (!event.timingShown && entries::isCombinedSubEvent(event.event))
        key = QStringLiteral("THLON");
    else
        key = entries::Lin_Pru_Tor(event).chopped(2); // without its line end
    return upperProgramme.contains(key.toUpper());
}

std::vector<ProgrammeHeat> programmeHeats(const tournaments::Tournament& t, CombinedEvents combined)
{
    const bool wholeEvents = combined == CombinedEvents::WholeEvents;
    std::vector<ProgrammeHeat> heats;
    const QString programme = t.Pruebas.toUpper();
    for (const QString& category : results::offeredCategories(t).items) {
        for (const QString& sex : entries::categorySexes(category, t.otr)) {
            for (const QString& event :
                 catalogue::resultsEventNames(results::eventListInput(t, category, sex))) {
                const std::optional<QString> type = results::resultsEventType(event);
                if (!type)
                    continue;
                if (*type == entries::tipo::kCombinada) {
                    const entries::EventSelection selection{t.id_tor, category,  sex,
                                                            event,    QString(), false};
                    if (wholeEvents && inProgramme(programme, selection))
                        heats.push_back({{category, sex, event, QString(), QString(),
                                          results::resultsEventKey(selection, QString()), *type,
                                          t.controlpista},
                                         0});
                    continue;
                }
                if (wholeEvents && entries::isCombinedSubEvent(event))
                    continue;
                const QStringList timings = results::keyTimings(event);
                const bool timed = !timings.first().isEmpty();
                const QStringList rounds = results::roundList(event).items;
                for (const QString& timing : timings) {
                    const entries::EventSelection selection{t.id_tor, category, sex,
                                                            event,    timing,   timed};
                    if (!inProgramme(programme, selection))
                        continue;
                    for (int position = 0; position < rounds.size(); ++position) {
                        const QString& round = rounds[position];
                        heats.push_back(
                            {{category, sex, event, timing, round,
                              results::resultsEventKey(selection, round), *type, t.controlpista},
                             position});
                    }
                }
            }
        }
    }
    return heats;
}

bool walkHeatRows(const tournaments::Tournament& t, CombinedEvents combined, const HeatFilter& keep,
                  const HeatRowsVisitor& visit, QString* error)
{
    platform::DataControl rows;
    QString lastType;
    for (const ProgrammeHeat& p : programmeHeats(t, combined)) {
        if (keep && !keep(p))
            continue;
        const HeatOfEvent& heat = p.heat;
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

} // namespace photofinish
