#pragma once

#include "entries/TeamCodeNames.h"
#include "platform/db/Schema.h"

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
// format; the wind of a jump as a reading of at most 5 characters, its point put in by
// itself as in the wind boxes; a relay's remark any 6 characters; any other remark any
// text up to kRemarkLength characters, typed or pasted, what goes past them being cut.
// Every other column (the points of a combined sub-event, any column of a text that is
// no event type) is typed freely.
struct CellTyping {
    enum class Kind { Free, Digits, Mark, Wind, Text, Remark };
    Kind kind = Kind::Free;
    int maxLength = 0; // Digits, Wind, Text and Remark; a mark is bounded by its format
    bool operator==(const CellTyping&) const = default;
};
// The most characters a remark takes in the grid ("Descalificado", a judge's note): what
// a text column stores, so that every remark typed here travels in the files sent.
inline constexpr int kRemarkLength = platform::schema::kStoredText;
CellTyping cellTyping(const QString& eventType, int column);
// A jump's wind reading, in the grid and in the attempts window alike.
inline constexpr CellTyping kWindTyping{CellTyping::Kind::Wind, 5};

// The columns of a type's layout that clicks, keys and checks go to; -1 where the layout
// has none: the mark (6 for running, jumping and throwing, 7 for relays, 5 for walks,
// road races, cross-country, marathons and whole combined events), the declared best
// mark, the bib, a lane and a jump's wind.
struct ResultsColumns {
    int mark = -1;
    int bestMark = -1;
    int bib = -1;
    int lane = -1;
    int wind = -1;
    bool operator==(const ResultsColumns&) const = default;
};
ResultsColumns resultsColumns(const QString& eventType);

// The team code a column of the results grid holds (club, association, provincial or
// national federation, in the layout's order); nothing for any other column.
std::optional<entries::TeamCode> teamCodeColumn(const QString& eventType, int column);

} // namespace results
