#include "platform/report/PageRecord.h"

#include "platform/text/CaseFold.h"

#include <algorithm>

namespace platform::report {

std::vector<const DrawItem*> Page::items(QStringView name) const
{
    std::vector<const DrawItem*> found;
    for (const PlacedBand& band : bands) {
        for (const DrawItem& item : band.items) {
            if (foldEquals(item.name, name))
                found.push_back(&item);
        }
    }
    return found;
}

QStringList Page::texts() const
{
    std::vector<const DrawItem*> shown;
    for (const PlacedBand& band : bands) {
        for (const DrawItem& item : band.items) {
            if (item.kind == DrawKind::Text && !item.hidden && !item.text.isEmpty())
                shown.push_back(&item);
        }
    }
    std::stable_sort(shown.begin(), shown.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->rect.top() != b->rect.top())
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList out;
    for (const DrawItem* item : shown)
        out << item->text;
    return out;
}

} // namespace platform::report
