#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace results {

// What the layout of the results grid sets on one column; a column it does not name
// keeps what binding gave it (shown, editable, headed by its field's name).
struct ColumnSetting {
    int column = 0;
    bool hidden = false;
    std::optional<int> widthTwips;
    std::optional<bool> locked; // nothing: left as bound
    bool operator==(const ColumnSetting&) const = default;
};

// The layout of the results grid for an event type (FormMen().AuxTabla) and the event
// shown: key columns hidden, widths, and the athlete's name, birth date, age and team
// codes locked. The points column shows, editable, only for a sub-event of a combined
// event. No setting for a text that is no event type.
std::vector<ColumnSetting> gridLayout(const QString& eventType, const QString& eventName);

} // namespace results
