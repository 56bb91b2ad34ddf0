// Segment tables and the high-jump interpolation table.
#include "combined/SegmentTables.h"

#include <gtest/gtest.h>

using namespace combined;

TEST(SegmentTables, InterpolateBetweenKnotsWithTheirOwnEnds)
{
    const struct {
        const char* table;
        double mark;
        double points;
    } cases[] = {
        {"octa_80", 8.5, 955},    {"octa_80", 9.0, 955},     {"octa_80", 9.25, 860},
        {"octa_80", 10.0, 595},   {"octa_80", 12.0, 140},    {"octa_80", 12.34, 109},
        {"octa_80", 15.0, 20},    {"octa_80", 15.1, 19},     {"octa_80", 15.4, 16},
        {"octa_80", 15.5, 15},    {"octa_80", 15.51, 0},     {"octa_80", 16.0, 0},
        {"octa_largo", 2.49, 0},  {"octa_largo", 2.5, 5},    {"octa_largo", 3.1, 23},
        {"octa_largo", 5.3, 437}, {"octa_largo", 5.43, 481}, {"octa_largo", 5.465, 493},
        {"octa_largo", 6.9, 832}, {"octa_largo", 7.0, 850},  {"octa_largo", 7.5, 850},
        {"exa_80c_v", 13.0, 681}, {"exa_80c_v", 15.0, 227},  {"exa_80c_v", 16.5, 34},
        {"exa_80c_v", 16.6, 32},  {"exa_80c_v", 17.0, 26},   {"exa_80c_v", 17.3, 21},
        {"exa_80c_v", 18.1, 11},  {"exa_80c_v", 19.8, 2},    {"exa_80c_v", 20.0, 0},
        {"exa_80c_v", 21.0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<double> points = Rut_Pun_Tramos(c.mark, c.table);
        ASSERT_TRUE(points.has_value()) << c.table << " " << c.mark;
        EXPECT_EQ(*points, c.points) << c.table << " " << c.mark;
    }
}

TEST(SegmentTables, AnotherNameScoresNothing)
{
    for (const char* name : {"OCTA_80", "Octa_largo", "exa_80", ""})
        EXPECT_FALSE(Rut_Pun_Tramos(10.0, name).has_value()) << name;
}

TEST(SegmentTables, HighJumpInterpolation)
{
    // The rows between 0.94 m and 1.86 m hold (0, 0): those heights are interpolated
    // between (0, 0) and the row of 1.86 m.
    const struct {
        double mark;
        double points;
    } cases[] = {
        {0.89, 0},     {0.90, 1},     {0.905, 1},   {0.927, 3},   {0.93, 3},   {0.937, 4},
        {0.94, 505},   {1.00, 537},   {1.50, 806},  {1.85, 994},  {1.86, 999}, {1.87, 1019},
        {1.875, 1029}, {1.893, 1065}, {1.90, 1080}, {2.10, 1080}, {-1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Rut_Pun_Interp(c.mark), c.points) << c.mark;
}
