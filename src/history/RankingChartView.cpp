#include "history/RankingChartView.h"

#include <QAreaSeries>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QPieSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace history {
namespace {

const QString kSeriesName = QStringLiteral("Marca");

// A category axis merges equal names; an athlete ranked in several years stands once per
// year, so repeated names are told apart by zero-width spaces nobody sees.
QStringList categories(const std::vector<ChartPoint>& points)
{
    QStringList names;
    for (const ChartPoint& p : points) {
        QString name = p.label;
        while (names.contains(name))
            name += QChar(0x200B);
        names << name;
    }
    return names;
}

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

void attachAxes(QChart& chart, const std::vector<ChartPoint>& points)
{
    auto* x = new QBarCategoryAxis;
    x->append(categories(points));
    x->setLabelsAngle(-60);
    auto* y = new QValueAxis;
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : chart.series()) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    y->applyNiceNumbers();
}

} // namespace

QChart* rankingChart(const std::vector<ChartPoint>& points, const ChartKind& kind)
{
    auto* chart = new QChart;
    chart->legend()->setVisible(kind.series == SeriesKind::Pie);
    if (kind.series == SeriesKind::Pie) {
        auto* pie = new QPieSeries;
        pie->setName(kSeriesName);
        for (const ChartPoint& p : points)
            if (p.value && *p.value > 0)
                pie->append(p.label, *p.value);
        chart->addSeries(pie);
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
    attachAxes(*chart, points);
    return chart;
}

} // namespace history
