#include "heats/WindowRules.h"

#include "entries/EventTypes.h"
#include "platform/text/NamePattern.h"

#include <initializer_list>

namespace heats {

bool offersLanes(const QString& eventName)
{
    return platform::matchesAnyName(
        eventName,
        {"*-80",     "80",       "*800",    "*Milla",   "*100",    "*200",    "*400",    "*300",
         "*110 C/V", "*400 C/V", "*80 C/V", "*100 C/V", "Posta*",  "80 C/V",  "64 C/V",  "50",
         "60 C/V",   "50 C/V",   "150",     "*60",      "300 C/V", "200 C/V", "295 C/V", "300"});
}

std::optional<int> defaultHeatCount(const QString& eventName, int entrants)
{
    struct Bands {
        std::initializer_list<const char*> names;
        std::initializer_list<int> upTo; // the most entrants of 1, 2, ... heats
    };
    static const Bands bands[] = {
        {{"1500"}, {15, 24, 36, 48, 60, 72}},
        {{"3000 C/Obst", "3000"}, {15, 30, 45, 60, 75}},
        {{"5000"}, {19, 38, 57, 76, 95}},
        {{"10000", "1Hs en Pista", "20Km en Pista"}, {27, 54, 81, 108}},
    };
    for (const Bands& b : bands) {
        bool named = false;
        for (const char* n : b.names)
            named = named || eventName == QString::fromUtf8(n);
        if (!named)
            continue;
        int heats = 1;
        for (int most : b.upTo) {
            if (entrants <= most)
                return heats;
            ++heats;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

bool heatsFollowRound(const QString& eventName)
{
    for (const char* n :
         {"2000", "3000", "Jabalina", "Martillo", "Garrocha", "Disco", "Bala", "Alto", "Largo"})
        if (eventName == QLatin1String(n))
            return true;
    return false;
}

bool fieldEventType(const QString& eventType)
{
    return eventType == entries::tipo::kLanzamiento || eventType.startsWith(QLatin1String("SALTO"));
}

} // namespace heats
