#include "heats/HeatEvent.h"

#include "entries/EntryTables.h"
#include "entries/EventTypes.h"

namespace heats {

namespace tipo = entries::tipo;

QString HeatEvent::key(const QString& round) const
{
    return entries::Rut_Gen_Clav_Pru(entries::kContextResults, selection, round)
        .value_or(QString());
}

entries::MarkDirection HeatEvent::direction() const
{
    return entries::markDirection(selection.event, eventType);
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
