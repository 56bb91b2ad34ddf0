#include "history/RankingChartView.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace history {
namespace {

const QString kSeriesName = QStringLiteral("Marca");

// Letter sizes of the legend, in points: the largest that lets every line stand one under
// the other, down to the smallest that still reads on paper and on screen.
constexpr qreal kLargestLegend = 9.0;
constexpr qreal kSmallestLegend = 6.0;
constexpr qreal kNumberPoints = 7.0;
constexpr qreal kGap = 8.0;
// The legend never takes more of the chart's width: the chart view makes the chart's
// smallest size its own, which would otherwise grow with a legend set out for a chart not
// yet laid out.
constexpr qreal kLegendShare = 0.6;

QLineSeries* lineOf(const std::vector<ChartPoint>& points, bool steps)
{
    auto* line = new QLineSeries;
    line->setName(kSeriesName);
    for (int i = 0; i < int(points.size()); ++i) {
        if (!points[i].value)
            continue;
        if (steps) {
            line->append(i - 0.5, *points[i].value);
            line->append(i + 0.5, *points[i].value);
        } else {
            line->append(i, *points[i].value);
        }
    }
    return line;
}

// The chart with its numbers and its legend, placed again whenever its size or its plot
// area changes.
class NumberedChart : public QChart {
public:
    explicit NumberedChart(const std::vector<ChartPoint>& points)
    {
        legend()->setVisible(false);
        for (int i = 0; i < int(points.size()); ++i)
            m_names.push_back(new QGraphicsSimpleTextItem(
                QStringLiteral("%1  %2").arg(i + 1).arg(points[i].label), this));
        connect(this, &QGraphicsWidget::geometryChanged, this, [this] { placeLegend(); });
        connect(this, &QChart::plotAreaChanged, this, [this] { placeNumbers(); });
    }

    // A number under each category of the bottom axis.
    void numberCategories(QAbstractSeries* along, qreal bottom)
    {
        m_along = along;
        m_bottom = bottom;
        QFont font = this->font();
        font.setPointSizeF(kNumberPoints);
        for (int i = 0; i < int(m_names.size()); ++i) {
            auto* number = new QGraphicsSimpleTextItem(QString::number(i + 1), this);
            number->setFont(font);
            m_numbers.push_back(number);
        }
    }

    // The colour of each named point beside its name (a pie's slices).
    void showColours(const std::vector<QBrush>& colours)
    {
        for (const QBrush& brush : colours) {
            auto* swatch = new QGraphicsRectItem(this);
            swatch->setBrush(brush);
            swatch->setPen(Qt::NoPen);
            m_swatches.push_back(swatch);
        }
        placeLegend();
    }

private:
    void placeLegend()
    {
        const QRectF area = rect().adjusted(kGap, kGap, -kGap, -kGap);
        const int count = int(m_names.size());
        if (count == 0 || area.height() <= 0)
            return;
        // The largest letters with which the names stand one under the other within the
        // legend's share of the width; the smallest, in as many columns as they need,
        // when none does.
        QFont font = this->font();
        for (qreal points = kLargestLegend;; points -= 0.5) {
            font.setPointSizeF(points);
            const QFontMetricsF metrics(font);
            if (points <= kSmallestLegend || (metrics.lineSpacing() * count <= area.height() &&
                                              swatchWidth(metrics) + widest(metrics) + 2 * kGap <=
                                                  rect().width() * kLegendShare))
                break;
        }
        const QFontMetricsF metrics(font);
        const qreal line = metrics.lineSpacing();
        const qreal swatch = swatchWidth(metrics);
        for (QGraphicsSimpleTextItem* name : m_names)
            name->setFont(font);
        const int perColumn = std::max(1, int(std::floor(area.height() / line)));
        const int columns = (count + perColumn - 1) / perColumn;
        const int rows = std::min(count, perColumn);
        const qreal columnWidth = swatch + widest(metrics) + kGap;
        const qreal legendWidth =
            std::min(columns * columnWidth + kGap, rect().width() * kLegendShare);
        const qreal left = area.right() + kGap - legendWidth + kGap;
        const qreal top = area.top() + std::max(0.0, (area.height() - rows * line) / 2);
        const qreal side = metrics.height() * 0.8;
        for (int i = 0; i < count; ++i) {
            const QPointF at(left + (i / perColumn) * columnWidth, top + (i % perColumn) * line);
            m_names[i]->setPos(at + QPointF(swatch, 0));
            if (i < int(m_swatches.size()))
                m_swatches[i]->setRect(
                    QRectF(at + QPointF(0, (line - side) / 2), QSizeF(side, side)));
        }
        // The plot keeps clear of the legend, and leaves room for the numbers under it.
        QFont numberFont = this->font();
        numberFont.setPointSizeF(kNumberPoints);
        const qreal numbers = m_numbers.empty() ? 0 : QFontMetricsF(numberFont).lineSpacing();
        setMargins(QMargins(int(kGap), int(kGap), int(std::ceil(legendWidth)),
                            int(std::ceil(kGap + numbers))));
    }

    qreal widest(const QFontMetricsF& metrics) const
    {
        qreal width = 0;
        for (const QGraphicsSimpleTextItem* name : m_names)
            width = std::max(width, metrics.horizontalAdvance(name->text()));
        return width;
    }

    qreal swatchWidth(const QFontMetricsF& metrics) const
    {
        return m_swatches.empty() ? 0 : metrics.height() * 0.8 + 4;
    }

    void placeNumbers()
    {
        if (m_numbers.empty() || !m_along)
            return;
        const QRectF plot = plotArea();
        qreal shownUntil = -1e9;
        for (int i = 0; i < int(m_numbers.size()); ++i) {
            QGraphicsSimpleTextItem* number = m_numbers[i];
            const qreal width = number->boundingRect().width();
            const qreal x = mapToPosition(QPointF(i, m_bottom), m_along).x() - width / 2;
            number->setPos(x, plot.bottom() + 4);
            // Where the points stand closer than their numbers are wide, every other one
            // is left out; the legend still names each.
            const bool room = x >= shownUntil;
            number->setVisible(room);
            if (room)
                shownUntil = x + width + 2;
        }
    }

    std::vector<QGraphicsSimpleTextItem*> m_names;
    std::vector<QGraphicsSimpleTextItem*> m_numbers;
    std::vector<QGraphicsRectItem*> m_swatches;
    QAbstractSeries* m_along = nullptr;
    qreal m_bottom = 0;
};

// Steps of a clock a time axis is marked in, the smallest that leaves at most kMostMarks.
constexpr double kClockSteps[] = {1,   2,   5,   10,   15,   30,   60,    120,
                                  300, 600, 900, 1800, 3600, 7200, 10800, 21600};
constexpr int kMostMarks = 8;

// Marks a time axis, its range already fitted to the points, at whole steps of a clock
// that take in every point.
void markClock(QCategoryAxis& axis, ChartUnit unit)
{
    const double span = axis.max() - axis.min();
    double step = kClockSteps[std::size(kClockSteps) - 1];
    for (double s : kClockSteps)
        if (span / s <= kMostMarks) {
            step = s;
            break;
        }
    const double low = std::floor(axis.min() / step) * step;
    const double high = std::max(std::ceil(axis.max() / step) * step, low + step);
    axis.setRange(low, high);
    axis.setStartValue(low);
    axis.setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (double at = low; at <= high + step / 2; at += step)
        axis.append(clockText(at, unit), at);
}

void attachAxes(NumberedChart& chart, const std::vector<ChartPoint>& points, ChartUnit unit,
                SeriesKind series)
{
    auto* x = new QBarCategoryAxis;
    QStringList numbers;
    for (int i = 0; i < int(points.size()); ++i)
        numbers << QString::number(i + 1);
    x->append(numbers);
    // The chart writes its own numbers: the axis cuts short what it cannot fit.
    x->setLabelsVisible(false);
    const bool clock = unit == ChartUnit::MinutesSeconds || unit == ChartUnit::HoursMinutesSeconds;
    QValueAxis* y = clock ? new QCategoryAxis : new QValueAxis;
    y->setTitleText(unitTitle(unit));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    if (const std::optional<AxisSpan> span = valueAxisSpan(points, series))
        y->setRange(span->low, span->high);
    if (clock)
        markClock(static_cast<QCategoryAxis&>(*y), unit);
    else
        y->applyNiceNumbers();
    if (!chart.series().isEmpty())
        chart.numberCategories(chart.series().front(), y->min());
}

} // namespace

QChart* rankingChart(const std::vector<ChartPoint>& points, const ChartKind& kind, ChartUnit unit)
{
    auto* chart = new NumberedChart(points);
    if (kind.series == SeriesKind::Pie) {
        auto* pie = new QPieSeries;
        pie->setName(kSeriesName);
        // Room around the pie for the numbers of its slices.
        pie->setPieSize(0.6);
        std::vector<QPieSlice*> slices(points.size(), nullptr);
        for (int i = 0; i < int(points.size()); ++i) {
            const ChartPoint& p = points[i];
            if (!p.value || *p.value <= 0)
                continue;
            slices[i] = pie->append(QString::number(i + 1), *p.value);
            slices[i]->setLabelVisible(true);
        }
        chart->addSeries(pie);
        std::vector<QBrush> colours;
        for (QPieSlice* slice : slices)
            colours.push_back(slice ? slice->brush() : QBrush(Qt::NoBrush));
        chart->showColours(colours);
        return chart;
    }
    if (kind.series == SeriesKind::Bars || kind.series == SeriesKind::Combination) {
        auto* set = new QBarSet(kSeriesName);
        for (const ChartPoint& p : points)
            *set << p.value.value_or(0);
        auto* bars = new QBarSeries;
        bars->append(set);
        chart->addSeries(bars);
    }
    switch (kind.series) {
    case SeriesKind::Line:
    case SeriesKind::Combination:
        chart->addSeries(lineOf(points, false));
        break;
    case SeriesKind::Steps:
        chart->addSeries(lineOf(points, true));
        break;
    case SeriesKind::Area: {
        QLineSeries* upper = lineOf(points, false);
        auto* area = new QAreaSeries(upper);
        upper->setParent(area);
        area->setName(kSeriesName);
        chart->addSeries(area);
        break;
    }
    case SeriesKind::Scatter: {
        auto* scatter = new QScatterSeries;
        scatter->setName(kSeriesName);
        for (int i = 0; i < int(points.size()); ++i)
            if (points[i].value)
                scatter->append(i, *points[i].value);
        chart->addSeries(scatter);
        break;
    }
    default:
        break;
    }
    attachAxes(*chart, points, unit, kind.series);
    return chart;
}

} // namespace history
