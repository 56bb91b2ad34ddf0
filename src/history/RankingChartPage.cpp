#include "history/RankingChartPage.h"

#include "shell/Translation.h"

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

namespace history {
namespace {

using shell::Rut_Traducir_Texto;

constexpr qreal kTitlePoints = 14;
constexpr qreal kFilterPoints = 10;
constexpr qreal kRowPoints = 9;
// Between the columns of a block, and between blocks side by side.
constexpr qreal kCellGap = 12;
constexpr qreal kBlockGap = 28;
// The share of the sheet under the heading that the rows may take from the chart.
constexpr qreal kRowsShare = 0.45;

QFont sized(const QFont& base, qreal points, bool bold = false)
{
    QFont f = base;
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The rows set out in blocks of `perBlock` rows side by side, each under the titles.
class RowBlocks {
public:
    RowBlocks(const ChartPage& page, const QFont& base, qreal sheetWidth)
        : m_page(page), m_font(sized(base, kRowPoints)), m_bold(sized(base, kRowPoints, true))
    {
        const QFontMetricsF plain(m_font), bold(m_bold);
        for (qsizetype c = 0; c < page.columns.size(); ++c) {
            qreal width = bold.horizontalAdvance(page.columns[c]);
            for (const QStringList& row : page.rows)
                width = std::max(width, plain.horizontalAdvance(row.value(c)));
            m_widths << width;
        }
        // A name too long for the sheet gives up its end; the name is the widest column.
        qreal whole = blockWidth();
        if (whole > sheetWidth && !m_widths.isEmpty()) {
            const auto widest = std::max_element(m_widths.begin(), m_widths.end());
            *widest = std::max<qreal>(*widest - (whole - sheetWidth), plain.averageCharWidth() * 8);
            m_cut = int(widest - m_widths.begin());
        }
        m_across =
            std::max(1, int(std::floor((sheetWidth + kBlockGap) / (blockWidth() + kBlockGap))));
    }

    qreal line() const { return QFontMetricsF(m_font).lineSpacing(); }
    int across() const { return m_across; }

    // Draws the rows from `first` on at `topLeft`, at most `perBlock` to a block and
    // `across()` blocks; the next row left to draw.
    qsizetype draw(QPainter& painter, QPointF topLeft, qsizetype first, int perBlock) const
    {
        const QFontMetricsF plain(m_font);
        qsizetype r = first;
        for (int block = 0; block < m_across && r < qsizetype(m_page.rows.size()); ++block) {
            const qreal left = topLeft.x() + block * (blockWidth() + kBlockGap);
            painter.setFont(m_bold);
            drawRow(painter, m_page.columns, QPointF(left, topLeft.y()), plain);
            painter.setFont(m_font);
            for (int i = 0; i < perBlock && r < qsizetype(m_page.rows.size()); ++i, ++r)
                drawRow(painter, m_page.rows[size_t(r)],
                        QPointF(left, topLeft.y() + (i + 1) * line()), plain);
        }
        return r;
    }

private:
    qreal blockWidth() const
    {
        qreal width = 0;
        for (qreal w : m_widths)
            width += w;
        return width + kCellGap * std::max<qsizetype>(0, m_widths.size() - 1);
    }

    void drawRow(QPainter& painter, const QStringList& cells, QPointF at,
                 const QFontMetricsF& plain) const
    {
        qreal x = at.x();
        for (qsizetype c = 0; c < m_widths.size(); ++c) {
            QString text = cells.value(c);
            if (c == m_cut)
                text = plain.elidedText(text, Qt::ElideRight, m_widths[c]);
            painter.drawText(QRectF(x, at.y(), m_widths[c], line()), Qt::AlignLeft | Qt::AlignTop,
                             text);
            x += m_widths[c] + kCellGap;
        }
    }

    const ChartPage& m_page;
    QFont m_font, m_bold;
    QList<qreal> m_widths;
    int m_cut = -1;
    int m_across = 1;
};

// Draws `text` in `font` at the top of `area`, wrapped to its width; the area below it.
QRectF drawTop(QPainter& painter, const QRectF& area, const QString& text, const QFont& font,
               qreal after)
{
    if (text.isEmpty())
        return area;
    painter.setFont(font);
    QRectF used;
    painter.drawText(area, Qt::AlignLeft | Qt::TextWordWrap, text, &used);
    return area.adjusted(0, used.height() + after, 0, 0);
}

} // namespace

std::vector<QStringList> printedRows(const std::vector<RankingRow>& rows, bool marathon)
{
    std::vector<QStringList> printed;
    printed.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const RankingRow& row = rows[i];
        QStringList cells{QString::number(i + 1)};
        if (!marathon)
            cells << (row.name.isNull() ? QStringLiteral("-") : row.name.toString());
        cells << row.year.toString() << row.mark.toString();
        printed.push_back(cells);
    }
    return printed;
}

QStringList printedColumns(bool marathon, bool relay)
{
    if (marathon)
        return {Rut_Traducir_Texto(QStringLiteral("Nº")), Rut_Traducir_Texto(QStringLiteral("Año")),
                Rut_Traducir_Texto(QStringLiteral("Marca"))};
    return {Rut_Traducir_Texto(QStringLiteral("Puesto")),
            relay ? Rut_Traducir_Texto(QStringLiteral("Nombre"))
                  : Rut_Traducir_Texto(QStringLiteral("Atleta")),
            Rut_Traducir_Texto(QStringLiteral("Año")), Rut_Traducir_Texto(QStringLiteral("Marca"))};
}

QString printedAthlete(const QString& name, const QString& key)
{
    return Rut_Traducir_Texto(QStringLiteral("Atleta")) + QStringLiteral(": ") + name +
           QStringLiteral("    ") + Rut_Traducir_Texto(QStringLiteral("Clave")) +
           QStringLiteral(": ") + key;
}

void printChartPage(QPainter& painter, QPrinter& printer, const ChartPage& page, QChart* chart,
                    const QFont& base)
{
    const QRectF sheet(QPointF(0, 0), QSizeF(painter.viewport().size()));
    QRectF rest =
        drawTop(painter, sheet, page.heading.value(0), sized(base, kTitlePoints, true), 4);
    rest = drawTop(painter, rest, page.heading.value(1), sized(base, kFilterPoints), 4);
    rest = drawTop(painter, rest, page.athlete, sized(base, kFilterPoints, true), 4);
    rest.setTop(rest.top() + 8);

    // The rows under the chart, one under the other while the rows' share of the sheet
    // holds them, then in blocks side by side, and the rest on further sheets.
    const RowBlocks blocks(page, base, sheet.width());
    const qsizetype count = qsizetype(page.rows.size());
    const int most = std::max(1, int(std::floor(rest.height() * kRowsShare / blocks.line())) - 1);
    const int perBlock = int(std::min<qsizetype>(most, count));
    const qreal rowsHeight = count == 0 ? 0 : (perBlock + 1) * blocks.line();
    const QRectF chartArea = rest.adjusted(0, 0, 0, -(rowsHeight + (count ? 12 : 0)));

    QGraphicsScene scene;
    scene.addItem(chart);
    chart->setGeometry(QRectF(QPointF(0, 0), chartArea.size()));
    // The chart lays out its axes and legend when its events are handled.
    QCoreApplication::sendPostedEvents();
    scene.render(&painter, chartArea, QRectF(QPointF(0, 0), chartArea.size()));

    qsizetype next =
        blocks.draw(painter, QPointF(sheet.left(), chartArea.bottom() + 12), 0, perBlock);
    const int perSheet = std::max(1, int(std::floor(sheet.height() / blocks.line())) - 1);
    while (next < count) {
        printer.newPage();
        next = blocks.draw(painter, sheet.topLeft(), next, perSheet);
    }
}

} // namespace history
