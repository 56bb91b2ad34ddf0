#include "heats/Seeding.h"

#include <QStringView>
#include <algorithm>
#include <functional>
#include <numeric>

namespace heats {
namespace {

using entries::compareMarkValues;

// The team code that groups entrants at the tournament's team level; nothing for a
// level the system does not know (the rows keep their order).
const QString* teamCode(const Entrant& e, const QString& level)
{
    const QString upper = level.toUpper();
    if (upper == QLatin1String("CLUB"))
        return &e.club;
    if (upper == QString::fromUtf8("ASOCIACIÓN"))
        return &e.asociacion;
    if (upper == QString::fromUtf8("FEDERACIÓN PROVINCIAL"))
        return &e.federacionpro;
    if (upper == QString::fromUtf8("FEDERACIÓN NACIONAL"))
        return &e.federacionnac;
    return nullptr;
}

// <0 when `a` holds a better place than `b`; no place after every place.
int comparePlaces(const Entrant& a, const Entrant& b)
{
    const auto pa = placeNumber(a);
    const auto pb = placeNumber(b);
    if (!pa || !pb)
        return pa ? -1 : (pb ? 1 : 0);
    return *pa - *pb;
}

} // namespace

std::vector<int> seedingOrder(const std::vector<Entrant>& entrants, const SeedingOptions& o)
{
    std::vector<int> order(entrants.size());
    std::iota(order.begin(), order.end(), 0);
    // Each declared mark is read once, not at every comparison.
    std::vector<std::optional<double>> marks;
    marks.reserve(entrants.size());
    for (const Entrant& e : entrants)
        marks.push_back(o.reader.value(e.bestMark, seedHolderOf(e)));
    const auto byMark = [&](int a, int b) {
        return compareMarkValues(marks[size_t(a)], marks[size_t(b)], o.direction);
    };
    std::function<int(int, int)> compare;
    switch (o.rule) {
    case SeedingRule::DeclaredMark:
        compare = [&](int a, int b) { return -byMark(a, b); };
        break;
    case SeedingRule::PlaceObtained:
        compare = [&](int a, int b) {
            const int place = comparePlaces(entrants[a], entrants[b]);
            return place != 0 ? place : byMark(a, b);
        };
        break;
    case SeedingRule::Team:
        if (!teamCode(Entrant{}, o.teamLevel))
            return order;
        compare = [&](int a, int b) {
            const int team =
                teamCode(entrants[a], o.teamLevel)
                    ->compare(*teamCode(entrants[b], o.teamLevel), Qt::CaseInsensitive);
            return team != 0 ? team : byMark(a, b);
        };
        break;
    case SeedingRule::TimedFinal:
        compare = [&](int a, int b) { return o.reverse ? -byMark(a, b) : byMark(a, b); };
        break;
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    return order;
}

std::vector<int> heatSequence(SeedingRule rule, int entrants, int heats, int blockSize)
{
    std::vector<int> sequence;
    sequence.reserve(std::max(0, entrants));
    heats = std::max(1, heats);
    for (int p = 0; p < entrants; ++p) {
        switch (rule) {
        case SeedingRule::DeclaredMark: {
            const int lap = p / heats;
            const int step = p % heats;
            sequence.push_back(lap % 2 == 0 ? step + 1 : heats - step);
            break;
        }
        case SeedingRule::PlaceObtained:
        case SeedingRule::Team:
            sequence.push_back(p % heats + 1);
            break;
        case SeedingRule::TimedFinal:
            sequence.push_back(p / std::max(1, blockSize) + 1);
            break;
        }
    }
    return sequence;
}

} // namespace heats
