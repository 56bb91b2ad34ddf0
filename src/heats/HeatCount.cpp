/*
 * Works out how many heats a number of entrants needs and how many athletes go into each. A lane
 * count, when given, decides both; otherwise the number of heats asked for does.
 */
#include "heats/HeatCount.h"

namespace heats {
namespace {

// Rounds up for positive numbers: 17 over 8 is 24 / 8 = 3. b must not be 0, which the callers
// check first.
int ceilDiv(int a, int b)
{
    return (a + b - 1) / b;
}

} // namespace

std::optional<int> boxNumber(const QString& text)
{
    // Two digits at most, so toInt cannot overflow; "07" gives 7.
    if (text.isEmpty() || text.size() > 2)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toInt();
}

HeatCount heatCount(int entrants, std::optional<int> lanes, int heatsAsked, Round round)
{
    HeatCount count;
    const int limit = heatLimit(round);
    if (lanes) {
        if (*lanes <= 0) {
            count.refusal = QString::fromUtf8("El Nº de andariveles debe ser mayor que 0");
            return count;
        }
        count.heats = *lanes >= entrants ? 1 : ceilDiv(entrants, *lanes);
        // heats keeps the number computed even when refused, so callers must test ok() before
        // using it.
        if (count.heats > limit)
            count.refusal = {QString::fromUtf8("%1 atletas en %2 andariveles necesitan %3 series y "
                                               "se pueden armar hasta %4"),
                             {QString::number(entrants), QString::number(*lanes),
                              QString::number(count.heats), QString::number(limit)}};
        return count;
    }
    if (heatsAsked < 1 || heatsAsked > limit) {
        count.refusal = {QString::fromUtf8("El nº de series debe estar entre 1 y %1"),
                         {QString::number(limit)}};
        return count;
    }
    count.heats = entrants <= heatsAsked ? 1 : heatsAsked;
    return count;
}

// Never below 1, even with no entrants. 20 entrants in 3 heats give 22 / 3 = 7.
int blockSize(int entrants, std::optional<int> lanes, int heatsAsked)
{
    if (lanes && *lanes > 0)
        return std::max(1, std::min(*lanes, entrants));
    if (heatsAsked <= 1 || heatsAsked >= entrants)
        return std::max(1, entrants);
    return ceilDiv(entrants, heatsAsked);
}

} // namespace heats
