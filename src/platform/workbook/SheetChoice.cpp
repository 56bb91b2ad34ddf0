#include "platform/workbook/SheetChoice.h"

namespace platform::workbook {

std::optional<qsizetype> sheetToRead(const std::vector<SheetTab>& tabs,
                                     std::optional<qint64> active, SheetToRead which)
{
    const auto count = static_cast<qsizetype>(tabs.size());
    const auto firstWhere = [&](bool visibleOnly) -> std::optional<qsizetype> {
        for (qsizetype i = 0; i < count; ++i)
            if (tabs[size_t(i)].worksheet && (tabs[size_t(i)].visible || !visibleOnly))
                return i;
        return std::nullopt;
    };
    if (which == SheetToRead::First)
        return firstWhere(false);
    if (active && *active >= 0 && *active < count) {
        const SheetTab& shown = tabs[size_t(*active)];
        if (shown.worksheet && shown.visible)
            return static_cast<qsizetype>(*active);
    }
    if (const std::optional<qsizetype> visible = firstWhere(true))
        return visible;
    return firstWhere(false);
}

} // namespace platform::workbook
