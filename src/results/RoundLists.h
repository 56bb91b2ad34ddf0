#pragma once

#include <QString>
#include <QStringList>

namespace results {

// The round labels end every event key of the results side: "Serie_1" .. "Serie_20"
// (heats), "Semi_1" .. "Semi_6" (semi-finals), "Final_A" (the final, the one round of a
// single race and of every combined sub-event) and "Final_B".
inline const QString kFinalA = QStringLiteral("Final_A");

enum class RoundKind {
    Track,     // heats, semi-finals and both finals
    Field,     // six groups and the final
    FinalOnly, // "Final_A" alone
    None,      // a whole combined event: no rounds, the heat list is hidden
};

struct RoundList {
    RoundKind kind = RoundKind::None;
    QStringList items; // in the order the heat list offers them and walks meet them
    bool operator==(const RoundList&) const = default;
};

// The rounds of an event, from its Spanish catalogue name. Every name gets a defined
// list: a combined sub-event has "Final_A" only; a name that the heat tests do not
// cover takes the list of its event type (track, field, walk or road); a name of no
// type takes "Final_A". The results window's heat list, the photo-finish export and
// the results report all walk this list.
RoundList roundList(const QString& eventName);

} // namespace results
