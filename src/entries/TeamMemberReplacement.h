#pragma once

#include "platform/db/RowAsRead.h"
#include "shell/Translation.h"

#include <QString>

namespace entries {

// The athletes window's mode 94: one member of a stored relay team replaced.
struct MemberReplacement {
    enum class Result { Replaced, Refused, Failed };
    Result result = Result::Failed;
    shell::FilledText notice; // why not (Refused, Failed)
    QString teamName;         // the team's name after the change (Replaced)
    platform::RowAsRead team; // its row as written (Replaced), for the next replacement
};

// Puts `athleteKey` into member position `position` (1-8) of the team row `team` of
// posta_tor_atl (as the grid read it: a row that no longer holds its key is no longer the
// team) and renames the team from its members ("/A/B/C/D"). Refused, with its notice, when
// the athlete stands in another position of the team, or when the change makes the team
// the same four athletes as another team of its event key. The member and the name change
// together or not at all.
MemberReplacement replaceTeamMember(const platform::RowAsRead& team, int position,
                                    const QString& athleteKey);

} // namespace entries
