#pragma once

#include <QtGlobal>
#include <span>

namespace reports {

// The case table of the combined-events detail line: which sub-events the line of an
// athlete of a whole combined event shows, in which order, for which combined event, sex,
// category and tournament. The table is data; detailQueries (CombinedDetailPlan.h) reads it.

// The event table a sub-event is read from.
enum class SubEventTable : quint8 { Flat, Hurdles, Jump, Throw, Walk };

// What a test looks at: the walk's event, sex and category, the tournament's country and
// its name (in capitals, so that a tag is found in any letter case).
enum class Input : quint8 { Event, Sex, Category, Country, TournamentName };

// A test of one input: it passes when the input matches one of its patterns, "|" between
// them; a negated test when it matches none. "*" stands for any run of characters, "?"
// for any one; a pattern without them compares the whole text exactly, letter case and
// blanks included.
struct DetailTest {
    Input input;
    const char* patterns;
    bool negated = false;
};

// The one test of the tournament's masters box that some cases make.
enum class MastersBox : quint8 { Any, Ticked, Unticked };

// A sub-event of a case, shown when the athlete has it scored; `only` narrows it to the
// rows for which its tests pass (the inner alternatives of a case).
struct DetailStep {
    SubEventTable table;
    const char* name; // the event row's `nombre`
    std::span<const DetailTest> only = {};
};

// Two cases that do not empty the line may both hold for one row; the later one names the
// earlier one here and says which list the line keeps.
enum class Keep : quint8 {
    Earlier,            // the earlier case's: the later one adds nothing
    EarlierInAgeGroups, // the earlier case's in a masters age group, else the later case's
};
struct Precedence {
    int earlier = 0; // 0: none
    Keep keep = Keep::Earlier;
};

struct DetailCase {
    int number = 0;
    MastersBox masters = MastersBox::Any;
    std::span<const DetailTest> when = {};   // every test passes...
    std::span<const DetailTest> orWhen = {}; // ...or, when given, every one of these
    bool emptiesLine = false;                // drops what earlier cases put on the line
    const char* combinada = nullptr;         // the event rows' `combinada` of every step
    std::span<const DetailStep> steps = {};  // in line order
    Precedence over = {};
};

// The cases in the order they are tested.
std::span<const DetailCase> combinedDetailCases();

} // namespace reports
