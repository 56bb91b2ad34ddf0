#include "platform/report/Processor.h"

#include "platform/report/Fonts.h"
#include "platform/text/Messages.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace platform::report {
namespace {

constexpr double kEpsilon = 0.01;

// A band laid out for one row, before it is placed: item places relative to its top.
struct Band {
    QString section;
    double height = 0;
    std::vector<DrawItem> items;
    std::vector<bool> numbered; // the item's text still holds "%p" or "%P"
};

QString withoutLineBreaks(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String(" "))
        .replace(u'\n', u' ')
        .replace(u'\r', u' ');
}

// The longest start of `text` that fits in `width`.
QString fitLine(const QString& text, const QFontMetricsF& metrics, double width)
{
    if (metrics.horizontalAdvance(text) <= width + kEpsilon)
        return text;
    qsizetype low = 0, high = text.size();
    while (low < high) {
        const qsizetype mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= width + kEpsilon)
            low = mid;
        else
            high = mid - 1;
    }
    return text.left(low);
}

QString withoutTrailingBlanks(QStringView line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line.toString();
}

// The lines one paragraph breaks into within `width` as `mode` lets it break.
QStringList paragraphLines(const QString& paragraph, const QFont& font, double width,
                           QTextOption::WrapMode mode)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(mode);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << withoutTrailingBlanks(
            QStringView(paragraph).mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

// The lines of a growing text: its own line breaks, then breaks between words (inside a
// word that is wider than the box).
QStringList wrapLines(const QString& text, const QFont& font, double width)
{
    QStringList lines;
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    for (const QString& paragraph : plain.split(u'\n')) {
        if (paragraph.isEmpty())
            lines << QString();
        else
            lines << paragraphLines(paragraph, font, width,
                                    QTextOption::WrapAtWordBoundaryOrAnywhere);
    }
    return lines;
}

// The text's own lines; a break at its end starts no line.
QStringList paragraphs(const QString& text)
{
    QString plain = text;
    plain.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    while (plain.endsWith(u'\n'))
        plain.chop(1);
    return plain.split(u'\n');
}

// The lines of one paragraph broken between words only, and the width of the widest: a word
// wider than `width` stands on a line of its own, wider than the box.
QStringList wordLines(const QString& paragraph, const QFont& font, double width, double* widest)
{
    const QStringList lines = paragraphLines(paragraph, font, width, QTextOption::WordWrap);
    const QFontMetricsF metrics(font);
    for (const QString& l : lines)
        *widest = std::max(*widest, metrics.horizontalAdvance(l));
    return lines;
}

struct Fitted {
    QStringList lines;
    double points = 0;
};

// A fitted text (TextFit): its own lines each on one line, at the item's size or the
// largest smaller one, in quarter points, that fits the box's width (and its height, when
// there are several lines); else each line broken between words into at most `fit.lines`,
// again at the largest size that fits width and height; else the smallest size, broken so,
// each line cut at the box's width and the lines below the box left out.
Fitted fitText(const QString& text, const FontStyle& style, const TextFit& fit, QSizeF box)
{
    const QStringList own = paragraphs(text);
    const auto at = [&style](double points) {
        FontStyle s = style;
        s.points = points;
        return s;
    };
    const auto sizes = [&](auto&& fits) -> std::optional<double> {
        for (double points = style.points; points >= fit.smallest - kEpsilon; points -= 0.25)
            if (fits(at(points)))
                return points;
        return std::nullopt;
    };
    const auto oneLineEach = [&](const FontStyle& s) {
        const QFontMetricsF& metrics = printMetrics(s);
        if (own.size() > 1 && own.size() * metrics.lineSpacing() > box.height() + kEpsilon)
            return false;
        for (const QString& line : own)
            if (metrics.horizontalAdvance(line) > box.width() + kEpsilon)
                return false;
        return true;
    };
    if (const std::optional<double> points = sizes(oneLineEach))
        return {own, *points};
    const auto broken = [&](const FontStyle& s, bool* fits) {
        QStringList lines;
        double widest = 0;
        bool tooMany = false;
        for (const QString& line : own) {
            const QStringList parts = wordLines(line, printFont(s), box.width(), &widest);
            tooMany = tooMany || parts.size() > fit.lines;
            lines << parts;
        }
        *fits = !tooMany && widest <= box.width() + kEpsilon &&
                (lines.size() == 1 ||
                 lines.size() * printMetrics(s).lineSpacing() <= box.height() + kEpsilon);
        return lines;
    };
    if (fit.lines > 1) {
        const std::optional<double> points = sizes([&](const FontStyle& s) {
            bool fits = false;
            broken(s, &fits);
            return fits;
        });
        if (points) {
            bool fits = false;
            return {broken(at(*points), &fits), *points};
        }
    }
    const FontStyle smallest = at(fit.smallest);
    const QFontMetricsF& metrics = printMetrics(smallest);
    QStringList lines;
    if (fit.lines > 1) {
        bool fits = false;
        lines = broken(smallest, &fits);
    } else {
        lines = own;
    }
    const int room =
        std::max(1, int(std::floor((box.height() + kEpsilon) / metrics.lineSpacing())));
    lines = lines.mid(0, room);
    for (QString& line : lines)
        line = fitLine(line, metrics, box.width());
    return {lines, fit.smallest};
}

QString fieldText(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

DrawKind drawKind(ItemKind kind)
{
    switch (kind) {
    case ItemKind::Label:
    case ItemKind::Field:
        return DrawKind::Text;
    case ItemKind::Picture:
        return DrawKind::Picture;
    case ItemKind::Line:
        return DrawKind::Line;
    case ItemKind::Box:
        break;
    }
    return DrawKind::Rect;
}

bool holdsPageNumbers(const QString& caption)
{
    return caption.contains(QLatin1String("%p")) || caption.contains(QLatin1String("%P"));
}

// Where growing items push what lies below them: at each original bottom edge, the
// largest growth of the items ending there.
class Growths {
public:
    void add(double bottom, double delta)
    {
        double& d = m_byBottom[bottom];
        d = std::max(d, delta);
    }
    bool empty() const { return m_byBottom.empty(); }
    double shiftAt(double y) const
    {
        double shift = 0;
        for (const auto& [bottom, delta] : m_byBottom) {
            if (bottom > y + kEpsilon)
                break;
            shift += delta;
        }
        return shift;
    }

private:
    std::map<double, double> m_byBottom;
};

// How wide each item's one-line text may print. A left-aligned text may run on past its
// box into free space, up to the next item on its right that shares its height or the
// report's right edge; other texts stay inside their box.
std::vector<double> lineWidths(const Section& section, double reportRight)
{
    std::vector<double> widths;
    widths.reserve(section.items.size());
    for (const LayoutItem& item : section.items) {
        const QRectF r(item.rect);
        double right = r.right();
        if (item.align & Qt::AlignLeft) {
            right = std::max(right, reportRight);
            for (const LayoutItem& other : section.items) {
                const QRectF o(other.rect);
                if (&other != &item && o.left() >= r.right() - kEpsilon && o.top() < r.bottom() &&
                    o.bottom() > r.top())
                    right = std::min(right, std::max(o.left(), r.right()));
            }
        }
        widths.push_back(right - r.left());
    }
    return widths;
}

// A section with the widths its texts may print in.
struct Planned {
    const Section* section = nullptr;
    std::vector<double> widths;

    explicit operator bool() const { return section; }
};

Band layOutBand(const Planned& plan, const DataRow* row, const DataRow* fallback)
{
    const Section& section = *plan.section;
    Band band;
    band.section = section.name;
    band.height = section.height;
    band.items.reserve(section.items.size());
    band.numbered.reserve(section.items.size());
    Growths growths;
    for (size_t index = 0; index < section.items.size(); ++index) {
        const LayoutItem& item = section.items[index];
        DrawItem d;
        d.kind = drawKind(item.kind);
        d.name = item.name;
        d.rect = QRectF(item.rect);
        d.font = item.font;
        d.align = item.align;
        d.color = item.color;
        d.fill = item.fill;
        d.border = item.border;
        d.picture = item.picture;
        d.hidden = !item.visible;
        bool numbered = false;
        if (d.kind == DrawKind::Text) {
            QString text;
            if (item.kind == ItemKind::Label) {
                text = item.caption;
                numbered = holdsPageNumbers(text);
            } else if (row && row->hasColumn(item.field)) {
                text = fieldText(row->value(item.field));
            } else if (fallback) {
                text = fieldText(fallback->value(item.field));
            }
            const QFontMetricsF& metrics = printMetrics(item.font);
            d.lineSpacing = metrics.lineSpacing();
            if (item.fit && !numbered) {
                // Inside its own box, not the free space beside it; the lines stand in the
                // middle of the box's height.
                const Fitted fitted = fitText(text, item.font, *item.fit, d.rect.size());
                d.font.points = fitted.points;
                d.lineSpacing = printMetrics(d.font).lineSpacing();
                d.text = fitted.lines.join(u'\n');
                const double height = fitted.lines.size() * d.lineSpacing;
                if (height < d.rect.height())
                    d.rect = QRectF(d.rect.left(), d.rect.top() + (d.rect.height() - height) / 2,
                                    d.rect.width(), height);
            } else if (item.canGrow && !numbered) {
                const QStringList lines = wrapLines(text, printFont(item.font), item.rect.width());
                d.text = lines.join(u'\n');
                const double needed = lines.size() * d.lineSpacing;
                if (item.visible && needed > d.rect.height() + kEpsilon) {
                    growths.add(d.rect.bottom(), needed - d.rect.height());
                    d.rect.setHeight(needed);
                }
            } else {
                d.text = withoutLineBreaks(text);
                if (!numbered)
                    d.text = fitLine(d.text, metrics, plan.widths[index]);
            }
        }
        band.items.push_back(std::move(d));
        band.numbered.push_back(numbered);
    }
    if (!growths.empty()) {
        for (size_t i = 0; i < band.items.size(); ++i) {
            DrawItem& d = band.items[i];
            d.rect.translate(0, growths.shiftAt(section.items[i].rect.top()));
        }
        band.height += growths.shiftAt(section.height);
        for (const DrawItem& d : band.items) {
            if (!d.hidden)
                band.height = std::max(band.height, d.rect.bottom());
        }
    }
    return band;
}

// Where a band taller than `room` is cut: at `room`, or higher, between two lines of a
// growing text that the cut would otherwise run through.
double cutLine(const Band& band, double room)
{
    double at = room;
    for (const DrawItem& d : band.items) {
        if (d.kind != DrawKind::Text || d.lineSpacing <= 0 || !d.text.contains(u'\n'))
            continue;
        if (d.rect.top() < at - kEpsilon && d.rect.bottom() > at + kEpsilon) {
            const double boundary =
                d.rect.top() + std::floor((at - d.rect.top()) / d.lineSpacing) * d.lineSpacing;
            if (boundary > kEpsilon)
                at = std::min(at, boundary);
        }
    }
    return at;
}

// A line or box cut at `at`: the part above it, and the part below moved up by `at`.
std::pair<DrawItem, DrawItem> cutShape(const DrawItem& d, double at)
{
    DrawItem upper = d, lower = d;
    const QRectF r = d.rect;
    if (d.kind == DrawKind::Line && r.height() != 0) {
        const double x = r.left() + r.width() * (at - r.top()) / r.height();
        upper.rect = QRectF(QPointF(r.left(), r.top()), QPointF(x, at));
        lower.rect = QRectF(QPointF(x, 0), QPointF(r.right(), r.bottom() - at));
    } else {
        upper.rect = QRectF(r.left(), r.top(), r.width(), at - r.top());
        lower.rect = QRectF(r.left(), 0, r.width(), r.bottom() - at);
    }
    return {upper, lower};
}

// Splits a band that does not fit in `room` into what fits and the rest.
std::pair<Band, Band> splitBand(const Band& band, double room)
{
    const double at = cutLine(band, room);
    Band head, tail;
    head.section = tail.section = band.section;
    head.height = at;
    tail.height = std::max(0.0, band.height - at);
    auto add = [](Band& to, DrawItem item, bool numbered) {
        to.items.push_back(std::move(item));
        to.numbered.push_back(numbered);
    };
    for (size_t i = 0; i < band.items.size(); ++i) {
        const DrawItem& d = band.items[i];
        const bool numbered = band.numbered[i];
        const QRectF r = d.rect;
        if (r.bottom() <= at + kEpsilon) {
            add(head, d, numbered);
        } else if (r.top() >= at - kEpsilon) {
            DrawItem moved = d;
            moved.rect.translate(0, -at);
            add(tail, std::move(moved), numbered);
        } else if (d.kind == DrawKind::Line || d.kind == DrawKind::Rect) {
            auto [upper, lower] = cutShape(d, at);
            add(head, std::move(upper), numbered);
            add(tail, std::move(lower), numbered);
        } else if (d.kind == DrawKind::Text && d.text.contains(u'\n')) {
            const QStringList lines = d.text.split(u'\n');
            const int above =
                std::clamp(int(std::round((at - r.top()) / d.lineSpacing)), 0, int(lines.size()));
            DrawItem upper = d, lower = d;
            upper.text = lines.mid(0, above).join(u'\n');
            upper.rect.setHeight(above * d.lineSpacing);
            lower.text = lines.mid(above).join(u'\n');
            lower.rect = QRectF(r.left(), 0, r.width(), (lines.size() - above) * d.lineSpacing);
            if (above > 0)
                add(head, std::move(upper), numbered);
            add(tail, std::move(lower), numbered);
        } else {
            // A one-line text or a picture is not cut: it starts the rest of the band.
            DrawItem moved = d;
            moved.rect.moveTop(0);
            add(tail, std::move(moved), numbered);
        }
    }
    return {std::move(head), std::move(tail)};
}

class Pager {
public:
    Pager(const Layout& layout, PageRecord& record)
        : m_record(record), m_sheet(layout.page.pageTwips()), m_margins(layout.page.margins),
          m_pageHeader(plan(layout, SectionKind::PageHeader)),
          m_pageFooter(plan(layout, SectionKind::PageFooter)),
          m_groupHeader(plan(layout, SectionKind::GroupHeader)),
          m_detail(plan(layout, SectionKind::Detail)),
          m_groupFooter(plan(layout, SectionKind::GroupFooter))
    {
    }

    void run(const DataRow& root)
    {
        const bool grouped = m_groupHeader || m_groupFooter;
        const DataRow* first =
            grouped && !root.children().empty() ? &root.children().front() : &root;
        startPage(first);
        if (grouped) {
            for (const DataRow& group : root.children())
                placeGroup(group);
        } else if (m_detail) {
            for (const DataRow& row : root.children())
                place(layOutBand(m_detail, &row, &root), &root);
        }
        finishPage();
        fillPageNumbers();
    }

private:
    Planned plan(const Layout& layout, SectionKind kind) const
    {
        Planned p;
        p.section = layout.sectionOf(kind);
        if (p.section) {
            const double printable = m_sheet.width() - m_margins.left() - m_margins.right();
            p.widths = lineWidths(*p.section, layout.width > 0 ? layout.width : printable);
        }
        return p;
    }

    double printableHeight() const
    {
        return m_sheet.height() - m_margins.top() - m_margins.bottom();
    }
    double room() const { return m_bodyBottom - m_y; }

    void placeGroup(const DataRow& group)
    {
        if (m_groupHeader) {
            if (m_groupHeader.section->newPageBefore && !m_bodyEmpty)
                newPage(&group);
            Band header = layOutBand(m_groupHeader, &group, nullptr);
            if (!m_bodyEmpty && m_detail && !group.children().empty()) {
                const Band firstRow = layOutBand(m_detail, &group.children().front(), &group);
                if (header.height + firstRow.height > room() + kEpsilon)
                    newPage(&group);
            }
            place(std::move(header), &group);
            m_openGroup = &group;
        }
        if (m_detail) {
            for (const DataRow& row : group.children())
                place(layOutBand(m_detail, &row, &group), &group);
        }
        if (m_groupFooter)
            place(layOutBand(m_groupFooter, &group, nullptr), &group);
        m_openGroup = nullptr;
    }

    // A group that runs on over a page break shows its header again at the top of the new
    // page, so that every page of a start list names its event and columns. A header that
    // would leave less than half of the body is not repeated: the group's rows need the room.
    void repeatGroupHeader()
    {
        Band header = layOutBand(m_groupHeader, m_openGroup, nullptr);
        if (header.height > room() / 2 + kEpsilon)
            return;
        put(header, m_y);
        m_y += header.height;
    }

    void place(Band band, const DataRow* context)
    {
        for (;;) {
            if (band.height <= room() + kEpsilon) {
                put(band, m_y);
                m_y += band.height;
                m_bodyEmpty = false;
                return;
            }
            if (!m_bodyEmpty) {
                newPage(context);
                continue;
            }
            auto [head, tail] = splitBand(band, room());
            put(head, m_y);
            newPage(context);
            band = std::move(tail);
        }
    }

    // A page band may take at most `limit`; what it holds beyond is cut off, and said.
    Band capped(Band band, double limit)
    {
        if (band.height <= limit + kEpsilon)
            return band;
        m_record.notes << messageFilled(
            QString::fromUtf8("%1: el texto no cabe en la página y se cortó."), {band.section});
        m_record.notes.removeDuplicates();
        return splitBand(band, limit).first;
    }

    void startPage(const DataRow* context)
    {
        m_record.pages.emplace_back();
        m_y = m_margins.top();
        // The page bands leave at least half of the page to the body.
        if (m_pageHeader) {
            Band header = capped(layOutBand(m_pageHeader, context, nullptr), printableHeight() / 4);
            put(header, m_y);
            m_y += header.height;
        }
        m_footer = Band();
        if (m_pageFooter) {
            const double limit = printableHeight() / 2 - (m_y - m_margins.top());
            m_footer = capped(layOutBand(m_pageFooter, context, nullptr), limit);
        }
        m_bodyBottom = m_sheet.height() - m_margins.bottom() - m_footer.height;
        m_bodyEmpty = true;
    }

    void finishPage()
    {
        if (m_pageFooter)
            put(m_footer, m_bodyBottom);
    }

    void newPage(const DataRow* context)
    {
        finishPage();
        startPage(context);
        if (m_openGroup)
            repeatGroupHeader();
    }

    void put(const Band& band, double top)
    {
        Page& page = m_record.pages.back();
        PlacedBand placed;
        placed.section = band.section;
        placed.top = top;
        placed.height = band.height;
        placed.items = band.items;
        for (DrawItem& d : placed.items)
            d.rect.translate(m_margins.left(), top);
        for (size_t i = 0; i < band.numbered.size(); ++i) {
            if (band.numbered[i])
                m_numbered.push_back({m_record.pages.size() - 1, page.bands.size(), i});
        }
        page.bands.push_back(std::move(placed));
    }

    void fillPageNumbers()
    {
        const QString count = QString::number(m_record.pages.size());
        for (const auto& [pageIndex, bandIndex, itemIndex] : m_numbered) {
            DrawItem& d = m_record.pages[pageIndex].bands[bandIndex].items[itemIndex];
            d.text.replace(QLatin1String("%p"), QString::number(pageIndex + 1))
                .replace(QLatin1String("%P"), count);
            d.text = fitLine(d.text, printMetrics(d.font), d.rect.width());
        }
    }

    struct Numbered {
        size_t page, band, item;
    };

    PageRecord& m_record;
    const QSize m_sheet;
    const QMarginsF m_margins;
    const Planned m_pageHeader;
    const Planned m_pageFooter;
    const Planned m_groupHeader;
    const Planned m_detail;
    const Planned m_groupFooter;
    Band m_footer;
    double m_y = 0;
    double m_bodyBottom = 0;
    bool m_bodyEmpty = true;              // nothing on the page's body but a repeated group header
    const DataRow* m_openGroup = nullptr; // the group whose header has been placed
    std::vector<Numbered> m_numbered;
};

} // namespace

PageRecord layOut(const Layout& layout, const DataRow& root)
{
    PageRecord record;
    record.title = layout.caption;
    record.page = layout.page;
    Pager(layout, record).run(root);
    return record;
}

} // namespace platform::report
