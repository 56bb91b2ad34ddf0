#include "combined/SegmentTables.h"

#include "combined/Formulas.h"
#include "combined/MarkReading.h"

#include <array>
#include <span>

namespace combined {

namespace {

struct Knot {
    double mark;
    double points;
};

// What a mark beyond the first or the last knot scores: a constant, or for the hurdles
// table below its first knot a formula.
struct Beyond {
    bool includesKnot; // the knot itself already belongs here
    double points = 0;
    double formulaA = 0, formulaB = 0, formulaC = 0; // used when formulaA is not 0
};

struct SegmentTable {
    const char* name;
    std::span<const Knot> knots;
    Beyond below;
    Beyond above;
};

constexpr Knot kOcta80[] = {{9.0, 955},  {9.5, 765},  {10.0, 595}, {10.5, 445}, {11.0, 320},
                            {11.5, 210}, {12.0, 140}, {12.5, 95},  {13.0, 65},  {13.5, 48},
                            {14.0, 36},  {14.5, 27},  {15.0, 20},  {15.5, 15}};

constexpr Knot kOctaLargo[] = {{2.5, 5},   {2.75, 10},  {3.0, 18},   {3.25, 30},  {3.5, 45},
                               {3.75, 65}, {4.0, 90},   {4.25, 125}, {4.5, 180},  {4.75, 250},
                               {5.0, 335}, {5.25, 420}, {5.43, 481}, {5.5, 505},  {5.75, 585},
                               {6.0, 650}, {6.25, 705}, {6.5, 755},  {6.75, 805}, {7.0, 850}};

constexpr Knot kExa80Hurdles[] = {{16.5, 34}, {16.75, 30}, {17.0, 26}, {17.25, 22},
                                  {17.5, 18}, {17.75, 15}, {18.0, 12}, {18.25, 10},
                                  {18.5, 8},  {18.75, 6},  {19.0, 5},  {19.25, 4},
                                  {19.5, 3},  {19.75, 2},  {19.9, 1},  {20.0, 0}};

const SegmentTable kSegmentTables[] = {
    {"octa_80", kOcta80, {.includesKnot = true, .points = 955}, {.includesKnot = false}},
    {"octa_largo", kOctaLargo, {.includesKnot = false}, {.includesKnot = true, .points = 850}},
    {"exa_80c_v",
     kExa80Hurdles,
     {.includesKnot = true, .formulaA = 56.7995, .formulaB = 17.2395, .formulaC = 1.72},
     {.includesKnot = true}},
};

double roundedHalfUp(double value)
{
    return wholePart(value + 0.5);
}

double between(const Knot& from, const Knot& to, double mark)
{
    return roundedHalfUp(from.points +
                         (mark - from.mark) * (to.points - from.points) / (to.mark - from.mark));
}

std::optional<double> beyondPoints(const Beyond& beyond, double mark)
{
    if (beyond.formulaA == 0)
        return beyond.points;
    return powerPoints(beyond.formulaA, beyond.formulaB - mark, beyond.formulaC, {.addHalf = true});
}

// The heights 0.90 m to 1.90 m, one row per centimetre. Only the ends of the table are
// known; the rows between keep (0, 0), so that a height from 0.94 m up to 1.86 m is
// interpolated between (0, 0) and the row of 1.86 m.
constexpr std::array<Knot, 101> highJumpRows()
{
    std::array<Knot, 101> rows{};
    constexpr Knot low[] = {{0.90, 1}, {0.91, 1}, {0.92, 2}, {0.93, 3}, {0.94, 4}};
    constexpr Knot high[] = {{1.86, 999}, {1.87, 1019}, {1.88, 1039}, {1.89, 1059}, {1.90, 1080}};
    for (int i = 0; i < 5; ++i) {
        rows[i] = low[i];
        rows[96 + i] = high[i];
    }
    return rows;
}

constexpr std::array<Knot, 101> kHighJumpRows = highJumpRows();

} // namespace

std::optional<double> Rut_Pun_Tramos(double mark, const QString& table)
{
    for (const SegmentTable& t : kSegmentTables) {
        if (table != QLatin1String(t.name))
            continue;
        const Knot& first = t.knots.front();
        const Knot& last = t.knots.back();
        if (mark < first.mark || (t.below.includesKnot && mark == first.mark))
            return beyondPoints(t.below, mark);
        if (mark > last.mark || (t.above.includesKnot && mark == last.mark))
            return beyondPoints(t.above, mark);
        // From the top down: the first span whose lower knot the mark reaches.
        for (std::size_t k = t.knots.size() - 1; k-- > 0;)
            if (mark >= t.knots[k].mark)
                return between(t.knots[k], t.knots[k + 1], mark);
        return beyondPoints(t.below, mark);
    }
    return std::nullopt;
}

double Rut_Pun_Interp(double mark)
{
    if (!(mark >= 0.90))
        return 0;
    if (mark >= 1.90)
        return 1080;
    for (std::size_t i = 0; i + 1 < kHighJumpRows.size(); ++i)
        if (kHighJumpRows[i].mark <= mark && mark < kHighJumpRows[i + 1].mark)
            return between(kHighJumpRows[i], kHighJumpRows[i + 1], mark);
    return 0;
}

} // namespace combined
