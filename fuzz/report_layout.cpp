// The layout files of printed sheets (JSON): a layout read in holds only what a sheet can
// print; a refused file says why.
#include "FuzzInput.h"
#include "platform/report/LayoutFile.h"

namespace {

constexpr int kLargest = 1000000; // twips: no sheet is longer

bool sound(const platform::report::FontStyle& font)
{
    return !font.family.trimmed().isEmpty() && font.points > 0 && font.points <= 400;
}

bool within(int length)
{
    return length >= -kLargest && length <= kLargest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::report;
    QString error;
    const std::optional<Layout> layout = parseLayout(fuzz::inputBytes(data, size), &error);
    if (!layout) {
        FUZZ_CHECK(!error.isEmpty());
        return 0;
    }
    FUZZ_CHECK(layout->width >= 0 && within(layout->width));
    FUZZ_CHECK(sound(layout->font));
    const QMarginsF& m = layout->page.margins;
    const QSize sheet = layout->page.pageTwips();
    FUZZ_CHECK(m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0);
    FUZZ_CHECK(m.left() + m.right() < sheet.width() && m.top() + m.bottom() < sheet.height());
    for (const Section& s : layout->sections) {
        FUZZ_CHECK(s.height >= 0 && within(s.height));
        for (const LayoutItem& item : s.items) {
            FUZZ_CHECK(within(item.rect.left()) && within(item.rect.top()));
            FUZZ_CHECK(within(item.rect.width()) && within(item.rect.height()));
            if (item.kind != ItemKind::Line)
                FUZZ_CHECK(item.rect.width() >= 0 && item.rect.height() >= 0);
            if (item.kind == ItemKind::Field)
                FUZZ_CHECK(!item.field.isEmpty());
            FUZZ_CHECK(sound(item.font));
            FUZZ_CHECK(item.picture.isNull()); // pictures are only named here
            // A fitted text shrinks to a size between 1 point and its own, on 1 to 4 lines.
            if (item.fit) {
                FUZZ_CHECK(item.kind == ItemKind::Label || item.kind == ItemKind::Field);
                FUZZ_CHECK(!item.canGrow);
                FUZZ_CHECK(item.fit->smallest >= 1 && item.fit->smallest <= item.font.points);
                FUZZ_CHECK(item.fit->lines >= 1 && item.fit->lines <= 4);
            }
        }
    }
    return 0;
}
