/*
 * Answers questions about an event from its own fields, handing key building, mark direction, mark
 * reading and table choice to the entry and platform services. Only the round varies from call to
 * call.
 */
#include "heats/HeatEvent.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/text/EntryFormat.h"

namespace heats {

namespace tipo = entries::tipo;

// Gives an empty string when no key can be built for the round.
QString HeatEvent::key(const QString& round) const
{
    return entries::Rut_Gen_Clav_Pru(entries::kContextResults, selection, round)
        .value_or(QString());
}

entries::MarkDirection HeatEvent::direction() const
{
    return entries::markDirection(selection.event, eventType);
}

platform::MarkReader HeatEvent::markReader() const
{
    return platform::eventMarkReader(selection.event);
}

bool HeatEvent::relay() const
{
    return eventType == tipo::kPosta;
}

bool HeatEvent::runInLanes() const
{
    return eventType == tipo::kVelocidad || eventType == tipo::kObstaculo ||
           eventType == tipo::kPosta;
}

QString HeatEvent::entryTable() const
{
    return entries::tablesOfType(eventType).entries;
}

} // namespace heats
