#include "photofinish/HeatDescription.h"

#include "catalogue/TimingRule.h"
#include "entries/EventTypes.h"
#include "photofinish/LynxText.h"
#include "platform/text/NamePattern.h"
#include "results/HeatRows.h"

#include <QStringList>

namespace photofinish {
namespace {

namespace tipo = entries::tipo;

// The timing a sub-event's row stores, in the spelling of the timing lists; the
// tournament's when the row stores none or there is no row.
QString subEventTiming(const HeatOfEvent& heat)
{
    const std::optional<QVariant> stored = results::storedSubEventTiming(heat.eventType, heat.key);
    const QString timing = stored ? stored->toString() : QString();
    if (timing.isEmpty())
        return catalogue::defaultTiming(catalogue::TimingWindow::Entries, heat.defaultTiming);
    for (const QString& method : catalogue::timingMethods())
        if (method.compare(timing, Qt::CaseInsensitive) == 0)
            return method;
    return timing;
}

} // namespace

bool hasSubEventTiming(const HeatOfEvent& heat)
{
    // The results window shows the sub-event timing list for the timed types only.
    return (heat.eventType == tipo::kVelocidad || heat.eventType == tipo::kObstaculo ||
            heat.eventType == tipo::kMarcha) &&
           platform::nameMatches(u"*thlon*", heat.event);
}

QString descLynx(const HeatOfEvent& heat)
{
    QStringList pieces{heat.event.trimmed().toUpper()};
    const bool subEvent = hasSubEventTiming(heat);
    pieces << (subEvent ? subEventTiming(heat) : heat.timing).trimmed().left(3);
    pieces << heat.round.trimmed();
    if (!subEvent) {
        const std::optional<QVariant> distance = results::storedDistance(heat.event, heat.key);
        pieces << (distance ? distance->toString().trimmed() : QString());
    }
    pieces << heat.category.left(3) << heat.sex;
    return lynxField(pieces.join(u' '));
}

} // namespace photofinish
