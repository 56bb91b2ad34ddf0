#pragma once

#include "shell/Translation.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace athletes {

// The athlete the picker hands over: the register's current athlete as its boxes show
// him, birth date parts as stored.
struct PickedAthlete {
    QString key, name;
    QString day, month, year;
    QString sex;
    QString club, asociacion, federacionpro, federacionnac;
};

// A relay team composed in the picker: the member keys in running order (positions
// beyond the team size empty), the names text "/A/B/C/D" and the athlete picked last,
// whose team codes the team takes.
struct PickedTeam {
    int size = 0;
    std::array<QString, 8> members;
    QString names;
    PickedAthlete last;
};

// The entry the picker edits (caller modes 4 and 94), read from the caller's grid row.
struct EditedEntry {
    QString athleteKey;             // mode 4: the entry's athlete
    QString bib;                    // mode 4: the entry's bib
    std::array<QString, 8> members; // mode 94: the team's member keys
};

// What the window that opens the picker provides for its caller mode. Windows above
// the athletes folder (entries, manual marks, imports) hand their part over through it;
// a member left empty is a part the caller does not take.
struct PickerCaller {
    // The event picked for: a relay composes a team of `teamSize` members (0 when the
    // event's name gives no size: nothing is taken); `relay` false picks one athlete.
    struct Event {
        bool relay = false;
        int teamSize = 0;
    };
    std::function<Event()> event;
    // An athlete picked for an individual event; the picker then closes.
    std::function<void(const PickedAthlete&)> athleteChosen;
    // A relay position filled (the team is not complete yet, or is now).
    std::function<void(const PickedAthlete&)> memberTaken;
    // Positions 1 to the team size all filled: the team, before the picker closes.
    std::function<void(const PickedTeam&)> teamComposed;

    // Mode 4 and 94: the entry being edited.
    std::function<std::optional<EditedEntry>()> editedEntry;
    // Mode 94: puts the athlete into `position` (1-8) of the team being edited. Nothing
    // when done, else the notice that says why not.
    std::function<std::optional<shell::FilledText>(int position, const PickedAthlete&)>
        replaceMember;
    // Mode 4: carries a team code (kind 31, 11, 12, 13) or the competitor number (10)
    // into the entries of the entry's athlete.
    std::function<void(int kind, const QString& value, const QString& athleteKey)> carry;
};

} // namespace athletes
