#include "history/RankingChart.h"

#include "platform/text/MarkValue.h"

namespace history {
namespace {

const ChartKind kKinds[] = {
    {"dosd_bar", "Barra", false, 1, SeriesKind::Bars},
    {"dosd_lin", "Linea", false, 3, SeriesKind::Line},
    {"dosd_ar", "Área", false, 5, SeriesKind::Area},
    {"dosd_pas", "Paso", false, 7, SeriesKind::Steps},
    {"dosd_com", "Combinación", false, 9, SeriesKind::Combination},
    {"dosd_cir", "Circular", false, 14, SeriesKind::Pie},
    {"dosd_xy", "XY", false, 16, SeriesKind::Scatter},
    {"tresd_bar", "Barra", true, 0, SeriesKind::Bars},
    {"tresd_lin", "Linea", true, 2, SeriesKind::Line},
    {"tresd_ar", "Área", true, 4, SeriesKind::Area},
    {"tresd_pas", "Paso", true, 6, SeriesKind::Steps},
    {"tresd_com", "Combinación", true, 8, SeriesKind::Combination},
};

} // namespace

std::vector<ChartPoint> chartPoints(const std::vector<RankingRow>& rows, bool marathon)
{
    std::vector<ChartPoint> points;
    points.reserve(rows.size());
    for (const RankingRow& row : rows) {
        const QVariant& label = marathon ? row.year : row.name;
        ChartPoint p;
        p.label = label.isNull() ? QStringLiteral("-") : label.toString();
        if (!row.mark.isNull())
            p.value = platform::markValue(row.mark.toString());
        points.push_back(p);
    }
    return points;
}

std::span<const ChartKind> chartKinds()
{
    return kKinds;
}

const ChartKind& chartKindOfValue(int value)
{
    for (const ChartKind& k : kKinds)
        if (k.value == value)
            return k;
    return kKinds[0];
}

} // namespace history
