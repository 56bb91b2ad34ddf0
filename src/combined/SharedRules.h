#pragma once

// Rules the men's and the women's tables both hold, with the same constants (the
// decathlon's for the 100 m, discus, pole vault and 1500 m).
#include "combined/ScoringRules.h"

namespace combined::rules {

inline constexpr Rule kHundredMetres{.subEvent = "*-100",
                                     .mark = number(0.24),
                                     .check = over(0, 17.83),
                                     .method = running(25.4347, 18, 1.81)};
inline constexpr Rule kDiscus{
    .subEvent = "*-Disco", .mark = number(), .check = over(4.09), .method = field(12.91, 4, 1.1)};
inline constexpr Rule kPoleVault{.subEvent = "*-Garrocha",
                                 .mark = number(),
                                 .check = from(1.03),
                                 .method = field(0.2797, 100, 1.35, 100)};
inline constexpr Rule kFifteenHundred{.subEvent = "*-1500",
                                      .mark = minutesSeconds(),
                                      .check = from(1, 7.55),
                                      .method = running(0.03768, 480, 1.85)};

// The 400 m, read as minutes and seconds or as seconds alone, whichever shape it is
// stored in; hand times 0.14 s slower. 81.21 s is the slowest time that still scores;
// `low` is the check's lowest time (0 in the men's table, 1 s in the women's).
constexpr Rule fourHundred(double low)
{
    return {.subEvent = "*-400",
            .mark = minutesSeconds(0.14),
            .check = inSeconds(from(low, 81.21)),
            .method = running(1.53775, 82, 1.81)};
}

// The 100 m hurdles by the women's heptathlon constants.
constexpr Rule hundredHurdles(Clause when = {})
{
    return {.subEvent = "*-100 C/V",
            .when = when,
            .mark = number(0.24),
            .check = over(0, 26.4),
            .method = running(9.23076, 26.7, 1.835)};
}

// The 60 m of the "U14" and "U12" boys' table, for girls too: a hand time must be in
// the table, any other time finds the first stored row not below it.
inline constexpr Rule kYouthSixtyByHand{
    .subEvent = "*-60",
    .when = {.category = "U14|U12", .timing = TimingTest::Manual},
    .mark = text(MarkKind::YouthSixty, 0.14),
    .method = lookup(kYouth, "Pre Infantiles-M-60")};
inline constexpr Rule kYouthSixty{.subEvent = "*-60",
                                  .when = {.category = "U14|U12", .timing = TimingTest::NotManual},
                                  .mark = text(MarkKind::YouthSixty, 0.14),
                                  .method = lookup(kYouth, "Pre Infantiles-M-60", kAtLeast)};

} // namespace combined::rules
