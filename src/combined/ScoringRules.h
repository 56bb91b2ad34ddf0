#pragma once

#include "combined/PointsLookup.h"

#include <limits>
#include <span>

namespace combined::rules {

// The scoring rules of the combined events, held as data: each rule names the sub-events
// it scores (a pattern), the further conditions, how the mark is read, the range the typed
// mark must lie in, and the method that turns it into points. One scorer
// (scoreSubEvent) walks the tables in order; every rule that matches runs, and the last
// one that writes decides.

enum class Tag : quint8 { Any, Yes, No }; // the tournament is a youth-games one ("DUDAZ")
enum class TimingTest : quint8 { Any, Manual, NotManual };

// One side of a rule's conditions: every test that is set must hold. Patterns are
// whole-text and case-sensitive ("*" any run); "|" separates alternatives.
struct Clause {
    const char* sex = nullptr;
    const char* category = nullptr;
    const char* notCategory = nullptr;
    Tag youthGames = Tag::Any;
    TimingTest timing = TimingTest::Any;
    const char* subEvent = nullptr; // a further test of the sub-event text
    bool never = false;             // the empty side of a rule without an "Or"
};

enum class MarkKind : quint8 {
    Kept,              // M as the last rule that read the mark left it
    Number,            // Val(marca), + adjust when the timing is "Manual"
    MinutesSeconds,    // minutes first, then seconds; + adjust when the timing is not electronic
    Clock,             // minutes and two digits of seconds; + adjust when the timing is "Manual"
    Text,              // the stored mark, looked up by its value
    HandAdjusted,      // the stored mark's value, + adjust when the timing is "Manual"
    NoLeadingZero,     // the stored mark without a leading zero
    CommaLeadingZero,  // a comma read as a point; a leading zero keeps the last four characters
    SixCharacters,     // a seven-character time loses its last digit
    TenthsAfterOffset, // electronic times less adjust, cut to tenths
    YouthGamesTenths,  // cut to tenths whatever the timing
    YouthSixty,        // hand times as typed, other times less adjust cut to four characters
};

struct Mark {
    MarkKind kind = MarkKind::Kept;
    double adjust = 0;
};

// The range the typed mark (the grid's cell, or the mark itself) must lie in before the
// method runs; outside it the rule writes " ".
struct Check {
    bool set = false;
    double low = 0;
    bool lowIncluded = false;
    double high = std::numeric_limits<double>::infinity();
    bool onMark = false; // tests the stored mark instead of the typed cell
    // Tests the typed mark's value in seconds (minutes counted in sixties) instead of its
    // leading number: a 400 m is stored both as "0.55.00" and as "62.46".
    bool inSeconds = false;
};

enum class MethodKind : quint8 {
    None,          // only the blank
    Running,       // Int(a × (b − M)^c)
    Field,         // Int(a × (M × scale − b)^c)
    Speed,         // Int((distance / (M × scale) − a) / b), distance in c
    Root,          // Int((√M − a) / b)
    Lookup,        // points of a points-table row
    Segment,       // segment table by name
    Interpolation, // the high-jump interpolation table
    Rescale,       // Int(P × a + 0.5) of the points P written before, at most the cap
};

struct Method {
    MethodKind kind = MethodKind::None;
    double a = 0, b = 0, c = 0;
    double scale = 1;
    bool addHalf = false;
    bool zeroBelow = false;
    double cap = std::numeric_limits<double>::infinity();
    PointsTable table = PointsTable::PruebaCombinada;
    const char* key = nullptr; // points-table key, or segment-table name
    MarkComparison comparison = MarkComparison::Equal;
    RowChoice choice = RowChoice::FirstStored;
};

// A rule, or a further step of the rule before it ("then, when ...") that runs when that
// rule ran and passed its check, tests only its own conditions and writes over the value
// without blanking first.
enum class Step : quint8 { Rule, Then };

struct Rule {
    Step step = Step::Rule;
    const char* subEvent = nullptr;
    Clause when{};
    Clause orWhen{.never = true};
    Mark mark{};
    Check check{};
    Method method{};
};

// Builders that keep the tables close to the way the rules are written.

constexpr Mark number(double manualAdjust = 0)
{
    return {MarkKind::Number, manualAdjust};
}
constexpr Mark minutesSeconds(double handAdjust = 0)
{
    return {MarkKind::MinutesSeconds, handAdjust};
}
constexpr Mark clock(double manualAdjust = 0)
{
    return {MarkKind::Clock, manualAdjust};
}
constexpr Mark text(MarkKind kind = MarkKind::Text, double adjust = 0)
{
    return {kind, adjust};
}

// low < v <= high
constexpr Check over(double low, double high = std::numeric_limits<double>::infinity())
{
    return {.set = true, .low = low, .lowIncluded = false, .high = high};
}
// low <= v <= high
constexpr Check from(double low, double high = std::numeric_limits<double>::infinity())
{
    return {.set = true, .low = low, .lowIncluded = true, .high = high};
}

constexpr Check inSeconds(Check check)
{
    check.inSeconds = true;
    return check;
}

constexpr Method running(double a, double b, double c)
{
    return {.kind = MethodKind::Running, .a = a, .b = b, .c = c};
}
// The youth form: rounded half up, 0 beyond the zero point.
constexpr Method youthRunning(double a, double b, double c)
{
    return {
        .kind = MethodKind::Running, .a = a, .b = b, .c = c, .addHalf = true, .zeroBelow = true};
}
constexpr Method field(double a, double b, double c, double scale = 1)
{
    return {.kind = MethodKind::Field, .a = a, .b = b, .c = c, .scale = scale};
}
constexpr Method youthField(double a, double b, double c)
{
    return {.kind = MethodKind::Field, .a = a, .b = b, .c = c, .addHalf = true, .zeroBelow = true};
}
constexpr Method speed(double distance, double a, double b, double timeFactor = 1)
{
    return {.kind = MethodKind::Speed, .a = a, .b = b, .c = distance, .scale = timeFactor};
}
constexpr Method root(double a, double b)
{
    return {.kind = MethodKind::Root, .a = a, .b = b};
}
constexpr Method rescale(double factor, double cap)
{
    return {.kind = MethodKind::Rescale, .a = factor, .cap = cap};
}
constexpr Method segment(const char* table)
{
    return {.kind = MethodKind::Segment, .key = table};
}
constexpr Method interpolation()
{
    return {.kind = MethodKind::Interpolation};
}
constexpr Method lookup(PointsTable table, const char* key,
                        MarkComparison comparison = MarkComparison::Equal,
                        RowChoice choice = RowChoice::FirstStored)
{
    return {.kind = MethodKind::Lookup,
            .table = table,
            .key = key,
            .comparison = comparison,
            .choice = choice};
}

// Short names the tables use.
inline constexpr PointsTable kYouth = PointsTable::PruebaCombinada;
inline constexpr PointsTable kGames = PointsTable::Dudaz2018;
inline constexpr MarkComparison kAtMost = MarkComparison::AtMost;
inline constexpr MarkComparison kAtLeast = MarkComparison::AtLeast;
inline constexpr RowChoice kMostPoints = RowChoice::MostPoints;
inline constexpr RowChoice kLowestMark = RowChoice::LowestMark;
inline constexpr RowChoice kHighestMark = RowChoice::HighestMark;
inline constexpr Clause kU18Games{.category = "U18", .youthGames = Tag::Yes};

// The tables, in the order the scorer runs them. Whatever a rule says, a mark without a
// value (empty, zero, a code such as "DNF", or unreadable) gets " " from every rule that
// matches it.
std::span<const Rule> menRules();
std::span<const Rule> womenRules();
std::span<const Rule> triathlonRules(); // the numbered triathlons and the festithlon

} // namespace combined::rules
