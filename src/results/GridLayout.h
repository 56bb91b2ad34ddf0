#pragma once

#include "entries/TeamCodeNames.h"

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

// How a column of the results grid takes typed keys: the place, lane and bib digits
// only (at most 4, 2 and 4); the mark and the declared best mark as marks of the entry
// format; the wind of a jump as a reading of at most 5 characters; a relay's remark any
// 6 characters. Every other column (a remark outside relays, the points of a
// combined sub-event, any column of a text that is no event type) is typed freely.
struct CellTyping {
    enum class Kind { Free, Digits, Mark, Wind, Text };
    Kind kind = Kind::Free;
    int maxLength = 0; // Digits, Wind and Text; a mark is bounded by its format
    bool operator==(const CellTyping&) const = default;
};
CellTyping cellTyping(const QString& eventType, int column);

// The team code a column of the results grid holds (club, association, provincial or
// national federation, in the layout's order); nothing for any other column.
std::optional<entries::TeamCode> teamCodeColumn(const QString& eventType, int column);

} // namespace results
