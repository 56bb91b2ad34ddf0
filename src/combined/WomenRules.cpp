// The women's scoring rules, in the order they run. They also score the sub-events of
// the men's outdoor heptathlon, after the men's rules. Some keep the men's decathlon
// constants; their points are what the meetings scored with and stay as they are.
#include "combined/SharedRules.h"

namespace combined::rules {

namespace {

constexpr Clause kGirlU16{.sex = "F", .category = "U16"};
constexpr Clause kYouthGames{.youthGames = Tag::Yes};

const Rule kWomenRules[] = {
    // Sprints, discus, hurdles, high jump and 1500 m.
    {.subEvent = "*-60",
     .mark = number(0.24),
     .check = over(0, 17.83),
     .method = running(20.0479, 17, 1.835)},
    kHundredMetres,
    kDiscus,
    {.subEvent = "*-60 C/V",
     .mark = number(0.24),
     .check = over(0, 26.4),
     .method = running(20.0479, 17, 1.835)},
    hundredHurdles(),
    {.subEvent = "*-100 C/V",
     .when = kYouthGames,
     .mark = text(MarkKind::HandAdjusted, 0.24),
     .check = over(0, 26.4),
     .method = lookup(kGames, "100 C/V-M", kAtLeast, kMostPoints)},
    // A "U18" man of the youth games keeps the formula.
    hundredHurdles({.sex = "M", .category = "U18", .youthGames = Tag::Yes}),
    {.subEvent = "*-Alto",
     .mark = number(),
     .check = from(0.76),
     .method = field(1.84523, 75, 1.348, 100)},
    {.step = Step::Then, .when = kGirlU16, .method = youthField(1850.065114, 1.012599, 1.36)},
    {.subEvent = "*-Alto",
     .when = {.sex = "F", .category = "U18", .youthGames = Tag::Yes},
     .mark = text(),
     .method = lookup(kGames, "ALTO-M")},
    {.subEvent = "*-Alto",
     .when = {.sex = "F", .category = "U16", .youthGames = Tag::Yes},
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-F-Alto")},
    kFifteenHundred,

    // Shot, pole vault, 200 m, 400 m, long jump, javelin, 800 m and the youth 60 m.
    {.subEvent = "*-Bala",
     .mark = number(),
     .check = from(1.53),
     .method = field(56.0211, 1.5, 1.05)},
    {.step = Step::Then, .when = kGirlU16, .method = youthField(141.324884, 5.574644, 1.1)},
    {.subEvent = "*-Bala",
     .when = {.sex = "F", .category = "U16|U18", .youthGames = Tag::Yes},
     .mark = text(MarkKind::CommaLeadingZero),
     .method = lookup(kGames, "BALA-F", kAtMost, kHighestMark)},
    kPoleVault,
    {.subEvent = "*-200",
     .mark = number(0.24),
     .check = over(20.49),
     .method = running(4.99087, 42.5, 1.81)},
    fourHundred(1),
    {.subEvent = "*-Largo",
     .mark = number(),
     .check = from(2.14),
     .method = field(0.188807, 210, 1.41, 100)},
    {.step = Step::Then, .when = kGirlU16, .method = youthField(389.927052, 3.297096, 1.35)},
    {.subEvent = "*-Largo",
     .when = {.sex = "F", .category = "U16", .youthGames = Tag::Yes},
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-F-Largo")},
    // The boys' table, as the meetings scored it.
    {.subEvent = "*-Largo",
     .when = {.sex = "F", .category = "U18", .youthGames = Tag::Yes},
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-M-Largo")},
    {.subEvent = "*-Jabalina",
     .mark = number(),
     .check = from(3.87),
     .method = field(15.9803, 3.8, 1.04)},
    {.step = Step::Then, .when = kGirlU16, .method = youthField(15.266076, 1.005732, 1.1)},
    {.subEvent = "*-800",
     .mark = minutesSeconds(),
     .check = over(0, 4.11),
     .method = running(0.11193, 254, 1.88)},
    kYouthSixtyByHand,
    kYouthSixty,

    // Youth hurdles, youth tables and 600 m.
    {.subEvent = "*-64 C/V", .mark = text(), .method = lookup(kYouth, "Pre Infantiles-F-60 C/V")},
    {.subEvent = "*-80 C/V",
     .when = {.sex = "F"},
     .mark = text(MarkKind::TenthsAfterOffset, 0.23),
     .method = lookup(kYouth, "Infantiles-F-80 C/V")},
    {.step = Step::Then, .when = kGirlU16, .mark = number(), .method = segment("exa_80c_v")},
    {.subEvent = "*-80 C/V",
     .when = kYouthGames,
     .mark = text(MarkKind::HandAdjusted, 0.24),
     .check = over(0, 26.4),
     .method = lookup(kGames, "800 C/V-F", kAtLeast, kMostPoints)},
    {.subEvent = "*-80 C/V",
     .when = {.sex = "M"},
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-M-80 C/V")},
    {.subEvent = "*-Largo",
     .when = {.category = "U12"},
     .mark = text(),
     .method = lookup(kYouth, "Pre Infantiles-F-Largo")},
    {.subEvent = "*-Pelota de Beisbol",
     .when = {.category = "U12"},
     .mark = text(),
     .method = lookup(kYouth, "Pre Infantiles-F-Pelota de Beisbol")},
    {.subEvent = "*-80",
     .when = {.category = "U14"},
     .orWhen = kU18Games,
     .mark = text(MarkKind::TenthsAfterOffset, 0.24),
     .method = lookup(kYouth, "INFANTILES-F-80")},
    {.subEvent = "*-600",
     .when = {.subEvent = "Pentathlon-600"},
     .orWhen = kYouthGames,
     .mark = text(MarkKind::NoLeadingZero),
     .method = lookup(kYouth, "INFANTILES-F-600", kAtLeast, kLowestMark)},
    {.subEvent = "*-600",
     .when = kGirlU16,
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-F-600", kAtLeast)},
    {.step = Step::Then,
     .mark = minutesSeconds(0.14),
     .method = youthRunning(1.816096, 152.003069, 1.6)},
    // A hand time is compared with the table 0.24 s slower, as in the other youth-games
    // races.
    {.subEvent = "*-600",
     .when = kYouthGames,
     .mark = text(MarkKind::HandAdjusted, 0.24),
     .check = over(0),
     .method = lookup(kGames, "600-F", kAtLeast, kMostPoints)},
    {.subEvent = "*-Largo",
     .when = {.category = "U14"},
     .mark = text(),
     .method = lookup(kYouth, "INFANTILES-F-LARGO")},
    {.subEvent = "*-Bala",
     .when = {.category = "U14"},
     .mark = text(MarkKind::NoLeadingZero),
     .method = lookup(kYouth, "INFANTILES-F-BALA", kAtMost, kHighestMark)},
    {.subEvent = "*-Alto",
     .when = {.category = "U14"},
     .mark = text(),
     .method = lookup(kYouth, "INFANTILES-F-ALTO")},
};

} // namespace

std::span<const Rule> womenRules()
{
    return kWomenRules;
}

} // namespace combined::rules
