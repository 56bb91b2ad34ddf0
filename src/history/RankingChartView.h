#pragma once

#include "history/RankingChart.h"

#include <vector>

class QChart;

namespace history {

// A chart of the ranking's points in `kind`, one series named "Marca", in ranking order.
// Twenty names do not fit under twenty bars of a window's chart, so the points are
// numbered from 1 along the bottom (a pie numbers its slices) and a legend at the right
// names each number in full ("1  GOMEZ Juan"; a pie's with the slice's colour), its letters
// as large as the chart's height lets them be, in further columns when even the smallest
// do not fit. Points without a number are left out of lines and pies and stand at zero in
// bars. The value axis is titled in `unit`; a time axis of minutes or hours is marked in
// whole steps of a clock ("2:10:00", "2:15:00"), not in decimal seconds. A bar or line
// chart's value axis starts near the lowest mark (valueAxisSpan), so that its bars stand
// in the clipped plot from there.
QChart* rankingChart(const std::vector<ChartPoint>& points, const ChartKind& kind, ChartUnit unit);

} // namespace history
