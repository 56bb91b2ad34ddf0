#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <span>
#include <vector>

namespace history {

// One point of the rankings chart: the athlete's (relay team's) name and the best mark as
// a number (times in seconds, distances and heights in metres, points).
struct ChartPoint {
    QString label;
    std::optional<double> value; // none for a mark that reads as no number
    bool operator==(const ChartPoint&) const = default;
};

// The points of a ranking, in its order, best first: the name, "-" when it is Null, and
// the mark of each row. `marathon`: the marathon's ranking has no name; its points are
// labelled with the year.
struct RankingRow {
    QVariant year, name, mark;
};
std::vector<ChartPoint> chartPoints(const std::vector<RankingRow>& rows, bool marathon);

// The twelve kinds of the "Tipo de Gráfico.." menu. The value is the one the menus have
// always given each kind; the three-dimensional kinds are drawn flat.
enum class SeriesKind { Bars, Line, Area, Steps, Combination, Pie, Scatter };
struct ChartKind {
    const char* menuName; // "dosd_bar", ...
    const char* caption;  // "Barra", ...
    bool threeD;          // under "3 D.."
    int value;
    SeriesKind series;
};
std::span<const ChartKind> chartKinds();
// The kind of a value; bars for a value no menu gives.
const ChartKind& chartKindOfValue(int value);

} // namespace history
