// The numbered triathlons ("1-Triathlon" ... "6-Triathlon") and the festithlon score by
// formulas of their own: speed for the races, square root for the jumps and throws. They
// run after the men's and women's rules and replace their value.
#include "combined/ScoringRules.h"

namespace combined::rules {

namespace {

const Rule kTriathlonRules[] = {
    {.subEvent = "*-80",
     .mark = number(0.24),
     .check = over(0, 17.83),
     .method = speed(80, 4.341, 0.00676)},
    // A hand time is taken 0.24 s slower.
    {.subEvent = "*-1200",
     .mark = clock(0.24),
     .check = over(0, 99.83),
     .method = speed(1200, 2.158, 0.006)},
    {.subEvent = "*-1000",
     .mark = clock(0.24),
     .check = over(0, 99.83),
     .method = speed(1000, 2.158, 0.006)},
    {.subEvent = "*-80 C/V",
     .mark = number(0.24),
     .check = over(0, 99.83),
     .method = speed(80, 1.23091, 0.00926)},
    {.subEvent = "*-Largo",
     .mark = number(),
     .check = over(0, 17.83),
     .method = root(1.15028, 0.00219)},
    {.subEvent = "*-Bala",
     .mark = number(),
     .check = over(0, 99.83),
     .method = root(1.425, 0.0037)},
    {.subEvent = "*-Alto",
     .mark = number(),
     .check = over(0, 17.83),
     .method = root(0.841, 0.0008)},
    {.subEvent = "*-Garrocha",
     .mark = number(),
     .check = over(0, 17.83),
     .method = root(0.648, 0.0021)},
    {.subEvent = "*-Jabalina|*-Pelota de*",
     .mark = number(),
     .check = over(0, 99.83),
     .method = root(0.35, 0.01052)},
    // The hammer adds where the other throws subtract.
    {.subEvent = "*-Martillo|*-Martillo A*",
     .mark = number(),
     .check = over(0, 99.83),
     .method = root(-2.17028, 0.01392)},
    {.subEvent = "*-Disco", .mark = number(), .check = over(0, 99.83), .method = root(1.4, 0.008)},
    {.subEvent = "*-150",
     .mark = number(0.24),
     .check = over(0, 32.83),
     .method = running(25.4347, 33, 1.81)},
    // Every walk counts as 2600 m, whatever its length; only the sexes "M" and "F" score.
    {.subEvent = "*-Marcha*",
     .mark = clock(),
     .check = {.set = true, .high = 99.83, .onMark = true},
     .method = {}},
    {.step = Step::Then,
     .when = {.sex = "M"},
     .orWhen = {.sex = "F"},
     .method = speed(2600, 1.7, 0.0058, 0.61)},
};

} // namespace

std::span<const Rule> triathlonRules()
{
    return kTriathlonRules;
}

} // namespace combined::rules
