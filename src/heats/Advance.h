#pragma once

#include "heats/Entrants.h"
#include "heats/HeatLabels.h"
#include "heats/HeatOutcome.h"
#include "heats/QualifierDefaults.h"
#include "shell/Translation.h"

#include <optional>
#include <vector>

namespace heats {

// The labels of the round's heats that hold athletes, in order. Nothing, with the reason,
// when they cannot be read.
std::optional<QStringList> heatsWithAthletes(const HeatEvent& event, Round round,
                                             QString* error = nullptr);

// One heat of a round and its entrants.
struct HeatResults {
    QString heat;
    std::vector<Entrant> entrants;
};

struct Qualifier {
    Entrant entrant;
    QString heat;
    bool byPlace = false; // "Q"; otherwise "q", by mark
};

struct QualifierSelection {
    std::vector<Qualifier> qualifiers; // by place, heat by heat; then by mark, best first
    shell::FilledText refusal;         // not empty: nobody goes on, the message says why
};

// Who goes on: in every heat the athletes placed 1 to `counts.places` (by the number of
// their place, with a result), then the best `counts.marks` results of all the others in
// the event's direction, read by `reader` (the event's marks, eventMarkReader). A result
// is a valid mark that no status code ("DNS", "DQ", "DNF", "FP"), in the remark or in the
// place, has taken away. Athletes tied at the last qualifying place or mark go on
// together as long as `capacity` (the lanes of the next round; nothing: no limit) holds
// them, otherwise the selection is refused naming them; so is a quota of
// places × heats + marks above the capacity, and, when places count, a heat with results
// but no places or with a withdrawn athlete who still holds a place other than the nines
// of a row without a mark (disqualified after "Orden y puesto": his place would take
// nobody through and the one behind him would be left out).
QualifierSelection selectQualifiers(const std::vector<HeatResults>& heats,
                                    const QualifierCounts& counts, entries::MarkDirection direction,
                                    std::optional<int> capacity,
                                    const platform::MarkReader& reader = {});

struct AdvanceRequest {
    HeatEvent event;
    Round from = Round::Preliminary;
    QualifierCounts counts;
    std::optional<int> capacity; // athletes the next round has lanes for
};

// The advance worked out, before anything is written.
struct AdvancePlan {
    AdvanceRequest request;
    std::vector<Qualifier> qualifiers;
    shell::FilledText refusal; // not empty: nothing may be written
    QString error;             // the database could not be read
    QStringList finalMarks;    // entrants of "Final_A" holding a mark, who would lose it
};

// Reads the heats of the round that hold athletes and selects the qualifiers; also
// names who in "Final_A" holds a mark (the caller asks before emptying it).
AdvancePlan planAdvance(const AdvanceRequest& request);

// Rut_Pas_Sig_Ron: in one transaction, empties "Final_A" of its entries (its event row
// and conditions stay) and enters the qualifiers there: each with his heat result as
// seed mark, his heat place when he went on by place and "99" when by mark.
HeatOutcome applyAdvance(const AdvancePlan& plan);

} // namespace heats
