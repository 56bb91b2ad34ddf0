#include "platform/report/Painter.h"

#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"
#include "platform/report/Fonts.h"
#include "platform/text/Messages.h"

#include <QBuffer>
#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace platform::report {
namespace {

// Rules and borders are thin: a hundredth of an inch, about 0.25 mm.
constexpr double kPenWidth = 14.4;

void drawText(QPainter& painter, const DrawItem& item, const FontStyle*& current)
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
    const FontStyle* current = nullptr;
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

namespace {

struct PageToPrint {
    const Page* page;
    const PageSetup* sheet;
};

// Paints the pages one after the other; the device starts on the first page's sheet and
// changes sheet where a page needs another.
bool paintPages(const std::vector<PageToPrint>& pages, QPagedPaintDevice& device, QString* error)
{
    QPainter painter;
    if (!painter.begin(&device))
        return fail(
            error,
            messageFilled(QStringLiteral("No se puede imprimir en el dispositivo elegido."), {}));
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            if (!(*pages[i].sheet == *pages[i - 1].sheet))
                device.setPageLayout(pages[i].sheet->pageLayout());
            if (!device.newPage()) {
                painter.end();
                return fail(error,
                            messageFilled(QString::fromUtf8("No se pudo empezar la página %1."),
                                          {QString::number(i + 1)}));
            }
        }
        useTwips(painter, device);
        paintPage(painter, *pages[i].page);
    }
    if (!painter.end())
        return fail(error,
                    messageFilled(QString::fromUtf8("No se pudo terminar la impresión."), {}));
    return true;
}

} // namespace

bool printPages(const PageRecord& record, QPagedPaintDevice& device, QString* error, int from,
                int to)
{
    const int count = static_cast<int>(record.pages.size());
    from = std::max(1, from);
    to = to <= 0 ? count : std::min(to, count);
    std::vector<PageToPrint> pages;
    for (int i = from; i <= to; ++i)
        pages.push_back({&record.pages[i - 1], &record.page});
    return paintPages(pages, device, error);
}

bool writePdf(std::span<const PageRecord> records, const QString& filePath, QString* error)
{
    // Made in memory and written whole: the disk's refusal is told with the system's reason,
    // and a failure leaves any earlier file as it was.
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    std::vector<PageToPrint> pages;
    for (const PageRecord& record : records) {
        for (const Page& page : record.pages)
            pages.push_back({&page, &record.page});
    }
    {
        QPdfWriter writer(&buffer);
        if (!records.empty()) {
            writer.setPageLayout(records.front().page.pageLayout());
            writer.setTitle(records.front().title);
        }
        writer.setCreator(QStringLiteral("Velmarok"));
        if (!paintPages(pages, writer, error))
            return false;
    }
    if (const int failure = writeFileWhole(filePath, pdf))
        return fail(error,
                    messageFilled(QStringLiteral("No se puede escribir el archivo %1: %2"),
                                  {QDir::toNativeSeparators(filePath), writeFault(failure)}));
    return true;
}

} // namespace platform::report
