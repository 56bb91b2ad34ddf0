/*
 * Turns ranking rows into numbers a chart can plot, and settles how its value axis is read.
 * chartPoints comes first: its points feed both chartUnit, which picks the unit from the event and
 * the longest time, and valueAxisSpan, which fits the range. The chosen unit then goes to
 * unitTitle and clockText for the axis texts. The functions keep no state between calls; they
 * share only the constant table of chart kinds.
 */
#include "history/RankingChart.h"

#include "platform/text/EventTypeNames.h"
#include "platform/text/MarkValue.h"
#include "results/EntryFormat.h"
#include "shell/Translation.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace history {
namespace {

// The first row is also what chartKindOfValue falls back on, so putting another kind first changes
// the result for unknown values.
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

std::vector<ChartPoint> chartPoints(const std::vector<RankingRow>& rows, bool marathon,
                                    const QString& eventName)
{
    // The ranking orders by the same reading, so the points fall in its order.
    QHash<QString, platform::MarkReader> readers;
    // Makes one reader per event name and reuses it for later rows. The reference points into the
    // hash, where a later insert may move it, so use it before the next call.
    const auto readerOf = [&readers](const QString& event) -> const platform::MarkReader& {
        auto it = readers.find(event);
        if (it == readers.end())
            it = readers.insert(event, results::eventMarkReader(event));
        return *it;
    };
    std::vector<ChartPoint> points;
    points.reserve(rows.size());
    for (const RankingRow& row : rows) {
        const QVariant& label = marathon ? row.year : row.name;
        ChartPoint p;
        p.label = label.isNull() ? QStringLiteral("-") : label.toString();
        if (!row.mark.isNull())
            p.value = readerOf(row.event.isNull() ? eventName : row.event.toString())
                          .value(row.mark.toString());
        // A row without a mark is still added, so point i always belongs to row i.
        points.push_back(p);
    }
    return points;
}

ChartUnit chartUnit(const QString& eventType, const QString& eventName,
                    const std::vector<ChartPoint>& points)
{
    namespace tipo = platform::tipo;
    if (eventType == tipo::kCombinada)
        return ChartUnit::Points;
    if (eventType == tipo::kSalto || eventType == tipo::kSaltoViento ||
        eventType == tipo::kLanzamiento)
        return ChartUnit::Metres;
    // Combined events, jumps and throws have returned by now, so higher-is-better is left to mean
    // a distance run.
    if (platform::markDirection(eventName, eventType) == platform::MarkDirection::HigherIsBetter)
        return ChartUnit::Kilometres;
    // Points without a value count as 0, so a chart with no times falls to plain seconds.
    double longest = 0;
    for (const ChartPoint& p : points)
        longest = std::max(longest, p.value.value_or(0));
    // One long time sets the unit for the whole axis: 58.2 and 61.0 are both read in m:ss.
    return longest >= 3600 ? ChartUnit::HoursMinutesSeconds
           : longest >= 60 ? ChartUnit::MinutesSeconds
                           : ChartUnit::Seconds;
}

QString unitTitle(ChartUnit unit)
{
    using shell::Rut_Traducir_Texto;
    switch (unit) {
    case ChartUnit::Seconds:
        return Rut_Traducir_Texto(QStringLiteral("Segundos"));
    case ChartUnit::MinutesSeconds:
        return Rut_Traducir_Texto(QStringLiteral("Tiempo (m:ss)"));
    case ChartUnit::HoursMinutesSeconds:
        return Rut_Traducir_Texto(QStringLiteral("Tiempo (h:mm:ss)"));
    case ChartUnit::Metres:
        return Rut_Traducir_Texto(QStringLiteral("Metros"));
    case ChartUnit::Kilometres:
        return Rut_Traducir_Texto(QStringLiteral("Kilómetros"));
    case ChartUnit::Points:
        return Rut_Traducir_Texto(QStringLiteral("Puntos"));
    }
    return {};
}

QString clockText(double seconds, ChartUnit unit)
{
    if (unit != ChartUnit::MinutesSeconds && unit != ChartUnit::HoursMinutesSeconds)
        return QString::number(seconds);
    // Rounded before it is split, so 119.6 becomes 120 and reads "2:00", not "1:60".
    const qint64 whole = std::llround(seconds);
    const QString secondsText = QStringLiteral("%1").arg(whole % 60, 2, 10, QChar(u'0'));
    // Minutes are not carried into hours here: 3600 reads "60:00".
    if (unit == ChartUnit::MinutesSeconds)
        return QStringLiteral("%1:%2").arg(whole / 60).arg(secondsText);
    return QStringLiteral("%1:%2:%3")
        .arg(whole / 3600)
        .arg((whole / 60) % 60, 2, 10, QChar(u'0'))
        .arg(secondsText);
}

std::span<const ChartKind> chartKinds()
{
    return kKinds;
}

std::optional<AxisSpan> valueAxisSpan(const std::vector<ChartPoint>& points, SeriesKind series)
{
    if (series != SeriesKind::Bars && series != SeriesKind::Line)
        return std::nullopt;
    std::optional<AxisSpan> span;
    for (const ChartPoint& p : points) {
        if (!p.value)
            continue;
        // Seeded from the first value found; starting from AxisSpan's zeros would pin the low end
        // to 0.
        if (!span)
            span = AxisSpan{*p.value, *p.value};
        span->low = std::min(span->low, *p.value);
        span->high = std::max(span->high, *p.value);
    }
    if (!span)
        return std::nullopt;
    // The lowest bar keeps a height; points all alike keep room around them.
    const double spread = span->high - span->low;
    if (spread <= 0) {
        // The floor of 0.01 keeps the range from being empty when every value is 0; values all at
        // 50 give 49 to 51.
        const double margin = std::max(std::abs(span->high) / 50, 0.01);
        return AxisSpan{std::max(0.0, span->low - margin), span->high + margin};
    }
    // With 9.98 and 10.40 the spread is 0.42, so bars start at 9.938 while a line starts at 9.98.
    if (series == SeriesKind::Bars)
        span->low = std::max(0.0, span->low - spread / 10);
    return span;
}

const ChartKind& chartKindOfValue(int value)
{
    for (const ChartKind& k : kKinds)
        if (k.value == value)
            return k;
    return kKinds[0];
}

} // namespace history
