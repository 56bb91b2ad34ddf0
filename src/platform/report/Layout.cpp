/*
 * Finds sections and items in a layout and works out the sheet size. Lookups go through the
 * vectors in order, so the first of several equal names or kinds wins. The pointers returned point
 * into those vectors: adding or removing entries can leave them dangling.
 */
#include "platform/report/Layout.h"

#include "platform/text/CaseFold.h"

namespace platform::report {
namespace {

constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;

// One body serves const and non-const lists; the null is returned as Pointer because both returns
// must deduce the same type.
template <typename List> auto* findByName(List& list, QStringView name)
{
    using Pointer = decltype(&*list.begin());
    for (auto& entry : list) {
        if (foldEquals(entry.name, name))
            return &entry;
    }
    return Pointer{};
}

} // namespace

LayoutItem* Section::item(QStringView itemName)
{
    return findByName(items, itemName);
}

const LayoutItem* Section::item(QStringView itemName) const
{
    return findByName(items, itemName);
}

QSize PageSetup::pageTwips() const
{
    const QSizeF mm = QPageSize(size).size(QPageSize::Millimeter);
    // A4, 210 by 297 mm, gives 11906 by 16838 twips; landscape swaps the two.
    const QSize portrait(qRound(mm.width() * kTwipsPerMillimetre),
                         qRound(mm.height() * kTwipsPerMillimetre));
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

QPageLayout PageSetup::pageLayout() const
{
    return QPageLayout(QPageSize(size), orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

Section* Layout::section(QStringView sectionName)
{
    return findByName(sections, sectionName);
}

const Section* Layout::section(QStringView sectionName) const
{
    return findByName(sections, sectionName);
}

Section* Layout::sectionAt(int position)
{
    if (position < 1 || position > static_cast<int>(sections.size()))
        return nullptr;
    return &sections[position - 1];
}

const Section* Layout::sectionOf(SectionKind kind) const
{
    for (const Section& s : sections) {
        if (s.kind == kind)
            return &s;
    }
    return nullptr;
}

} // namespace platform::report
