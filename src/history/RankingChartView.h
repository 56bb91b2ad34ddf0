#pragma once

#include "history/RankingChart.h"

#include <vector>

class QChart;

namespace history {

// A chart of the ranking's points in `kind`, one series named "Marca", the names along the
// bottom in ranking order. Points without a number are left out of lines and pies and
// stand at zero in bars.
QChart* rankingChart(const std::vector<ChartPoint>& points, const ChartKind& kind);

} // namespace history
