#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <span>
#include <vector>

namespace history {

// One point of the rankings chart: the athlete's (relay team's) name and the best mark as
// the number it stands for (times in seconds, distances and heights in metres, an hour
// race's distance in kilometres, points).
struct ChartPoint {
    QString label;
    std::optional<double> value; // none for a mark that reads as no number
    bool operator==(const ChartPoint&) const = default;
};

// The points of a ranking, in its order, best first: the name, "-" when it is Null, and
// the mark of each row, read as its event reads its marks (a marathon's "2.15.30" is
// 2 h 15 min 30 s, 8130 s). `event`: the row's own event (the marathon's years come from
// several), Null for `eventName`, the event of the ranking. `marathon`: the marathon's
// ranking has no name; its points are labelled with the year.
struct RankingRow {
    QVariant year, name, mark, event;
};
std::vector<ChartPoint> chartPoints(const std::vector<RankingRow>& rows, bool marathon,
                                    const QString& eventName);

// The unit the chart's value axis reads in: points for combined events, metres for jumps
// and throws, kilometres for the hour races; times in seconds, written as a stopwatch
// shows them from a minute on (m:ss) and from an hour on (h:mm:ss), by the longest time
// plotted. `eventType` as EventTypeNames.h names it, `eventName` the Spanish catalogue name.
enum class ChartUnit { Seconds, MinutesSeconds, HoursMinutesSeconds, Metres, Kilometres, Points };
ChartUnit chartUnit(const QString& eventType, const QString& eventName,
                    const std::vector<ChartPoint>& points);
// The axis title of a unit in the interface's language ("Segundos", "Tiempo (h:mm:ss)").
QString unitTitle(ChartUnit unit);
// A whole number of seconds as a time axis writes it: "1:52" in minutes and seconds,
// "2:15:30" in hours, minutes and seconds; other units write the number.
QString clockText(double seconds, ChartUnit unit);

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

// The span of the value axis of a bar or line chart before it is rounded to its marks, so
// that marks close together (9.98 and 10.40) stand apart instead of rising alike from zero:
// a line's from its lowest value to its highest, bars' from a tenth of their spread under
// the lowest, so that the lowest bar keeps a height; values all alike have a fiftieth of
// the value on either side. Never under zero. Nothing for the other kinds, which keep the
// axis their series give, and when no point has a value.
struct AxisSpan {
    double low = 0, high = 0;
    bool operator==(const AxisSpan&) const = default;
};
std::optional<AxisSpan> valueAxisSpan(const std::vector<ChartPoint>& points, SeriesKind series);
// The kind of a value; bars for a value no menu gives.
const ChartKind& chartKindOfValue(int value);

} // namespace history
