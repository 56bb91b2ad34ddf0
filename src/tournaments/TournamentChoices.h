#pragma once

#include <QStringList>

namespace tournaments {

// The items of one of the tournament window's lists: what each shows and the Spanish
// value it stands for (the value stored and built into keys).
struct ChoiceList {
    QStringList shown;
    QStringList values;
};

// The levels, team levels and timing methods, in the interface language. Every value
// is offered in every language; an item whose text has no translation shows the
// Spanish value itself.
ChoiceList levelChoices();
ChoiceList teamLevelChoices();
ChoiceList timingChoices();

} // namespace tournaments
