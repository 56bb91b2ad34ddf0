#include "spreadsheets/ImportMarks.h"

namespace spreadsheets {

MarkStep markStep(const entries::MaskedMark& box, const QString& mark,
                  const std::optional<entries::MaskedMark>& eventFormat, ImportKind kind)
{
    if (box.text.size() == mark.size())
        return {{box.mask, mark}, kind != ImportKind::Results};
    const QString mask = eventFormat ? eventFormat->mask : box.mask;
    return {{mask.left(mark.size()), mark}, true};
}

} // namespace spreadsheets
