#pragma once

#include "shell/Translation.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace results {

// The lanes of a heat as the results grid lets them be typed. The heat's lane count is
// not stored: it is the track's eight lanes (the heats window's proposal), or more where
// the heat has more entrants (a draw gives lanes 1 to N) or another row already runs in
// a higher lane (a straight of nine or ten laid that way).
inline constexpr int kTrackLanes = 8;
int heatLaneCount(const QStringList& otherLanes, int entrants);

// The refusal of a lane typed into a heat of `laneCount` lanes; nothing for an empty
// cell or a lane from 1 to `laneCount`.
std::optional<shell::FilledText> laneRefusal(const QString& lane, int laneCount);

} // namespace results
