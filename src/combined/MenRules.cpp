// The men's scoring rules, in the order they run. World Athletics combined-events
// constants for the senior formulas; youth formulas, segment tables and the points
// tables of the installation for the younger categories and the youth games.
#include "combined/ScoringRules.h"

namespace combined::rules {

namespace {

constexpr PointsTable kYouth = PointsTable::PruebaCombinada;
constexpr PointsTable kGames = PointsTable::Dudaz2018;
constexpr MarkComparison kAtMost = MarkComparison::AtMost;
constexpr MarkComparison kAtLeast = MarkComparison::AtLeast;
constexpr RowChoice kMostPoints = RowChoice::MostPoints;
constexpr RowChoice kLowestMark = RowChoice::LowestMark;

constexpr Clause kBoyU16{.sex = "M", .category = "U16"};
constexpr Clause kBoyU16Games{.sex = "M", .category = "U16", .youthGames = Tag::Yes};
constexpr Clause kU18Games{.category = "U18", .youthGames = Tag::Yes};

const Rule kMenRules[] = {
    // Sprints, long jump, shot, high jump, 400 m and hurdles.
    {.subEvent = "*-60",
     .mark = number(0.24),
     .check = over(0, 17.83),
     .method = running(58.015, 11.5, 1.81)},
    {.subEvent = "*-100",
     .mark = number(0.24),
     .check = over(0, 17.83),
     .method = running(25.4347, 18, 1.81)},
    {.subEvent = "*-200",
     .mark = number(0.24),
     .check = over(0, 37.62),
     .method = running(5.8425, 38, 1.81)},
    {.subEvent = "*-Largo",
     .when = {.notCategory = "U12"},
     .mark = number(),
     .check = from(2.25),
     .method = field(0.14354, 220, 1.4, 100)},
    {.step = Step::Then, .when = kBoyU16, .method = segment("octa_largo")},
    {.subEvent = "*-Largo",
     .when = kBoyU16Games,
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-M-Largo")},
    {.subEvent = "*-Bala",
     .mark = number(),
     .check = from(1.53),
     .method = field(51.39, 1.5, 1.05)},
    {.step = Step::Then, .when = kBoyU16, .method = youthField(91.241945, 5.992566, 1.1)},
    {.subEvent = "*-Bala",
     .when = kBoyU16Games,
     .mark = text(MarkKind::CommaLeadingZero),
     .method = lookup(kYouth, "Infantiles-M-Bala", kAtMost, kMostPoints)},
    {.subEvent = "*-Alto",
     .mark = number(),
     .check = from(0.77),
     .method = field(0.8465, 75, 1.42, 100)},
    {.step = Step::Then, .when = kBoyU16, .method = interpolation()},
    {.subEvent = "*-Alto",
     .when = kBoyU16Games,
     .mark = text(),
     .method = lookup(kYouth, "Infantiles-M-Alto")},
    {.subEvent = "*-400",
     .mark = minutesSeconds(0.14),
     .check = from(0, 81.21),
     .method = running(1.53775, 82, 1.81)},
    {.subEvent = "*-60 C/V",
     .mark = number(0.24),
     .check = over(0, 26.4),
     .method = running(20.5173, 15.5, 1.92)},
    {.subEvent = "*-110 C/V",
     .mark = number(0.24),
     .check = over(0, 28.09),
     .method = running(5.74352, 28.5, 1.92)},
    {.step = Step::Then, .when = kBoyU16, .method = youthRunning(19.620741, 23.956847, 1.7)},

    // Discus, pole vault, javelin, middle distances and the youth 60 m.
    {.subEvent = "*-Disco", .mark = number(), .check = over(4.09), .method = field(12.91, 4, 1.1)},
    {.subEvent = "*-Garrocha",
     .mark = number(),
     .check = from(1.03),
     .method = field(0.2797, 100, 1.35, 100)},
    {.step = Step::Then, .when = kBoyU16, .method = rescale(1.35, 800)},
    {.subEvent = "*-Jabalina",
     .mark = number(),
     .check = from(7.12),
     .method = field(10.14, 7, 1.08)},
    {.step = Step::Then, .when = kBoyU16, .method = youthField(21.845345, 14.738285, 1.1)},
    {.subEvent = "*-Jabalina",
     .when = {.category = "U16", .youthGames = Tag::Yes},
     .mark = text(),
     .check = over(0),
     .method = lookup(kGames, "JABALINA-M", kAtMost, kMostPoints)},
    {.subEvent = "*-1500",
     .mark = minutesSeconds(),
     .check = from(1, 7.55),
     .method = running(0.03768, 480, 1.85)},
    {.subEvent = "*-1000",
     .mark = minutesSeconds(),
     .check = over(0, 5.02),
     .method = running(0.08713, 305.5, 1.85)},
    {.subEvent = "*-800",
     .when = {.category = "U16"},
     .mark = text(MarkKind::SixCharacters),
     .method = lookup(kYouth, "-800")},
    {.subEvent = "*-800",
     .when = {.youthGames = Tag::Yes},
     .mark = minutesSeconds(),
     .check = over(0, 4.11),
     .method = running(0.11193, 254, 1.88)},
    // A hand time is compared with the electronic table 0.24 s slower.
    {.subEvent = "*-800",
     .when = {.category = "U16", .youthGames = Tag::Yes},
     .mark = text(MarkKind::HandAdjusted, 0.24),
     .check = over(0, 26.4),
     .method = lookup(kGames, "800-M-ELECTRONICO", kAtLeast, kMostPoints)},
    {.subEvent = "*-60",
     .when = {.category = "U14|U12", .timing = TimingTest::Manual},
     .mark = text(MarkKind::YouthSixty, 0.14),
     .method = lookup(kYouth, "Pre Infantiles-M-60")},
    {.subEvent = "*-60",
     .when = {.category = "U14|U12", .timing = TimingTest::NotManual},
     .mark = text(MarkKind::YouthSixty, 0.14),
     .method = lookup(kYouth, "Pre Infantiles-M-60", kAtLeast)},

    // Hurdles and youth tables.
    {.subEvent = "*-100 C/V",
     .when = {.youthGames = Tag::Yes},
     .mark = text(MarkKind::HandAdjusted, 0.24),
     .check = over(0, 26.4),
     .method = lookup(kGames, "100 C/V-M", kAtLeast, kLowestMark)},
    {.subEvent = "*-80 C/V",
     .when = {.category = "U14|U16"},
     .orWhen = kU18Games,
     .mark = text(MarkKind::TenthsAfterOffset, 0.24),
     .method = lookup(kYouth, "Infantiles-M-80 C/V")},
    {.subEvent = "*-80 C/V",
     .when = {.sex = "M", .youthGames = Tag::Yes},
     .mark = text(MarkKind::YouthGamesTenths),
     .method = lookup(kYouth, "Infantiles-M-80 C/V")},
    {.subEvent = "*-64 C/V", .mark = text(), .method = lookup(kYouth, "Pre Infantiles-M-60 C/V")},
    {.subEvent = "*-Largo",
     .when = {.category = "U12"},
     .mark = text(),
     .method = lookup(kYouth, "Pre Infantiles-M-Largo")},
    {.subEvent = "*-Pelota de Beisbol",
     .when = {.category = "U12"},
     .mark = text(),
     .method = lookup(kYouth, "Pre Infantiles-M-Pelota de Beisbol")},
    {.subEvent = "*-80",
     .when = {.category = "U16|U14"},
     .orWhen = kU18Games,
     .mark = number(),
     .method = segment("octa_80")},
    {.subEvent = "*-Largo",
     .when = {.category = "U14"},
     .orWhen = kU18Games,
     .mark = text(),
     .method = lookup(kYouth, "INFANTILES-M-LARGO")},
    {.subEvent = "*-Bala",
     .when = {.category = "U14"},
     .orWhen = kU18Games,
     .mark = text(MarkKind::NoLeadingZero),
     .method = lookup(kYouth, "INFANTILES-M-BALA")},
    {.subEvent = "*-Alto",
     .when = {.category = "U14"},
     .orWhen = kU18Games,
     .mark = text(),
     .method = lookup(kYouth, "INFANTILES-M-ALTO")},
    {.subEvent = "*-100 C/V",
     .when = {.youthGames = Tag::No},
     .mark = number(0.24),
     .check = over(0, 26.4),
     .method = running(9.23076, 26.7, 1.835)},
};

} // namespace

std::span<const Rule> menRules()
{
    return kMenRules;
}

} // namespace combined::rules
