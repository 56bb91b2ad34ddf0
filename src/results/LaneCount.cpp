/*
 * Works out how many lanes a heat has and turns away a typed lane outside that range.
 */
#include "results/LaneCount.h"

#include <algorithm>

namespace results {

int heatLaneCount(const QStringList& otherLanes, int entrants)
{
    int count = std::max(kTrackLanes, entrants);
    // Text that is not a number is skipped: with 6 entrants and the lanes "3", "" and "9", the
    // count goes from 8 to 9.
    for (const QString& lane : otherLanes) {
        bool ok = false;
        const int n = lane.trimmed().toInt(&ok);
        if (ok)
            count = std::max(count, n);
    }
    return count;
}

std::optional<shell::FilledText> laneRefusal(const QString& lane, int laneCount)
{
    const QString text = lane.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = text.toInt(&ok);
    // Text that is not a whole number is refused like a lane out of range.
    if (ok && n >= 1 && n <= laneCount)
        return std::nullopt;
    return shell::FilledText(QStringLiteral("El andarivel debe estar entre 1 y %1: %2"),
                             {QString::number(laneCount), text});
}

} // namespace results
