#include "entries/EventTypes.h"

#include "platform/text/NamePattern.h"

namespace entries {

using platform::matchesAnyName;

bool isRelayName(const QString& eventName)
{
    return eventName.contains(QLatin1String("Posta"));
}

bool isCombinedName(const QString& eventName)
{
    return eventName.contains(QLatin1String("thlon"));
}

bool isWholeCombinedEvent(const QString& eventName)
{
    return matchesAnyName(eventName, {"*thlon", "*thlon Lan."});
}

int relayTeamSize(const QString& eventName)
{
    int size = 0;
    if (eventName.contains(QLatin1String("4x")) ||
        eventName.startsWith(QLatin1String("Posta Combinada")))
        size = 4;
    if (eventName.contains(QLatin1String("5x")))
        size = 5;
    if (eventName.contains(QLatin1String("6x")))
        size = 6;
    if (eventName.contains(QLatin1String("8x")))
        size = 8;
    return size;
}

} // namespace entries
