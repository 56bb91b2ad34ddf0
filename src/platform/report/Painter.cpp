#include "platform/report/Painter.h"

#include "platform/report/Fonts.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace platform::report {
namespace {

// Rules and borders are thin: a hundredth of an inch, about 0.25 mm.
constexpr double kPenWidth = 14.4;

void drawText(QPainter& painter, const DrawItem& item, const FontSpec*& current)
{
    if (!current || !(*current == item.font)) {
        painter.setFont(printFont(item.font));
        current = &item.font;
    }
    const QFontMetricsF& metrics = printMetrics(item.font);
    painter.setPen(item.color);
    double baseline = item.rect.top() + metrics.ascent();
    for (const QString& line : item.text.split(u'\n')) {
        double x = item.rect.left();
        if (item.align & (Qt::AlignHCenter | Qt::AlignRight)) {
            const double spare = item.rect.width() - metrics.horizontalAdvance(line);
            x += (item.align & Qt::AlignRight) ? spare : spare / 2;
        }
        painter.drawText(QPointF(x, baseline), line);
        baseline += item.lineSpacing;
    }
}

void drawPicture(QPainter& painter, const DrawItem& item)
{
    if (item.picture.isNull())
        return;
    QSizeF size = QSizeF(item.picture.size()).scaled(item.rect.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(0, 0), size);
    target.moveCenter(item.rect.center());
    painter.drawImage(target, item.picture);
}

void drawRect(QPainter& painter, const DrawItem& item)
{
    if (item.fill.isValid())
        painter.fillRect(item.rect, item.fill);
    if (item.border.isValid()) {
        painter.setPen(QPen(item.border, kPenWidth / 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(item.rect);
    }
}

bool fail(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

void useTwips(QPainter& painter, const QPaintDevice& device, double zoom)
{
    painter.resetTransform();
    painter.scale(zoom * device.logicalDpiX() / 1440.0, zoom * device.logicalDpiY() / 1440.0);
}

void paintPage(QPainter& painter, const Page& page)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const FontSpec* current = nullptr;
    for (const PlacedBand& band : page.bands) {
        for (const DrawItem& item : band.items) {
            if (item.hidden)
                continue;
            switch (item.kind) {
            case DrawKind::Text:
                if (item.fill.isValid())
                    painter.fillRect(item.rect, item.fill);
                if (!item.text.isEmpty())
                    drawText(painter, item, current);
                break;
            case DrawKind::Line:
                painter.setPen(QPen(item.color, kPenWidth));
                painter.drawLine(item.rect.topLeft(), item.rect.bottomRight());
                break;
            case DrawKind::Rect:
                drawRect(painter, item);
                break;
            case DrawKind::Picture:
                drawPicture(painter, item);
                break;
            }
        }
    }
    painter.restore();
}

void setUpPrinter(QPrinter& printer, const PageRecord& record)
{
    printer.setFullPage(true);
    printer.setPageLayout(record.page.pageLayout());
    printer.setDocName(record.title);
}

bool printPages(const PageRecord& record, QPagedPaintDevice& device, QString* error, int from,
                int to)
{
    const int count = static_cast<int>(record.pages.size());
    from = std::max(1, from);
    to = to <= 0 ? count : std::min(to, count);
    QPainter painter;
    if (!painter.begin(&device))
        return fail(error, QStringLiteral("No se puede imprimir en el dispositivo elegido."));
    for (int i = from; i <= to; ++i) {
        if (i > from && !device.newPage()) {
            painter.end();
            return fail(error, QStringLiteral("No se pudo empezar la página %1.").arg(i));
        }
        useTwips(painter, device);
        paintPage(painter, record.pages[i - 1]);
    }
    if (!painter.end())
        return fail(error, QStringLiteral("No se pudo terminar la impresión."));
    return true;
}

bool writePdf(const PageRecord& record, const QString& filePath, QString* error)
{
    // Written aside and put in place at the end: a failed export leaves no broken file.
    QSaveFile file(filePath);
    const auto cannotWrite = [&] {
        return fail(error, QStringLiteral("No se puede escribir el archivo %1: %2")
                               .arg(filePath, file.errorString()));
    };
    if (!file.open(QIODevice::WriteOnly))
        return cannotWrite();
    bool ok = false;
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(record.page.pageLayout());
        writer.setTitle(record.title);
        writer.setCreator(QStringLiteral("Velmarok"));
        ok = printPages(record, writer, error);
    }
    if (!ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit() || cannotWrite();
}

} // namespace platform::report
