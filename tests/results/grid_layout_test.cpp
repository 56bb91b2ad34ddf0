// The column layout of the results grid per event type: hidden, width and locked.
#include "results/GridLayout.h"

#include <gtest/gtest.h>

using namespace results;

namespace {

// One letter per column: K hidden and locked, H hidden (locking as bound), P points
// (hidden and locked; open 600 in a combined sub-event), and the shown columns by width
// and lock: "650" place, "800" mark/remark/best, "300" lane/day/month, "600" wind/bib
// open, "2600" name, "400" year/age, "L600" a locked team code.
std::vector<ColumnSetting> expand(const std::vector<const char*>& codes, bool subEvent)
{
    std::vector<ColumnSetting> out;
    int i = 0;
    for (const char* code : codes) {
        const std::string c = code;
        ColumnSetting s{i++, false, std::nullopt, std::nullopt};
        if (c == "K")
            s = {s.column, true, std::nullopt, true};
        else if (c == "H")
            s = {s.column, true, std::nullopt, std::nullopt};
        else if (c == "P")
            s = subEvent ? ColumnSetting{s.column, false, 600, false}
                         : ColumnSetting{s.column, true, std::nullopt, true};
        else if (c[0] == 'L')
            s = {s.column, false, std::stoi(c.substr(1)), true};
        else
            s = {s.column, false, std::stoi(c), false};
        out.push_back(s);
    }
    return out;
}

const std::vector<const char*> kAthleteTail{"L2600", "L300", "L300", "L400", "L400", "L600",
                                            "L600",  "L600", "L600", "800",  "800"};

std::vector<const char*> with(std::vector<const char*> head)
{
    head.insert(head.end(), kAthleteTail.begin(), kAthleteTail.end());
    return head;
}

} // namespace

TEST(ResultsGridLayout, EachTypeHidesKeysAndLocksTheAthletesData)
{
    const auto track = with({"P", "K", "K", "K", "K", "650", "800", "300", "600"});
    const auto windJumps = with({"P", "K", "K", "K", "K", "650", "800", "600", "600"});
    const auto jumpsThrows = with({"P", "K", "K", "K", "K", "650", "800", "600"});
    const auto walks = with({"K", "K", "K", "K", "650", "800", "600"});
    auto marathon = walks;
    marathon.insert(marathon.end(), {"H", "H", "H"});
    const std::vector<const char*> relays{"K",    "K",   "K",   "K",     "K",    "K",    "650",
                                          "800",  "300", "600", "L2600", "L600", "L600", "L600",
                                          "L600", "800", "800", "H",     "H",    "H",    "H"};
    const std::pair<const char*, const std::vector<const char*>*> types[] = {
        {"VELOCIDAD", &track},
        {"OBSTACULO", &track},
        {"SALTO VIENTO", &windJumps},
        {"SALTO", &jumpsThrows},
        {"LANZAMIENTO", &jumpsThrows},
        {"Marcha", &walks},
        {"Prueba Calle", &walks},
        {"Campo a Traves", &walks},
        {"Combinada", &walks},
        {"Marathon", &marathon},
        {"Posta", &relays}};
    for (const auto& [type, codes] : types) {
        EXPECT_EQ(gridLayout(type, "100"), expand(*codes, false)) << type;
        EXPECT_EQ(gridLayout(type, "Decathlon-100"), expand(*codes, true)) << type;
    }
    EXPECT_EQ(track.size(), 20u);
    EXPECT_EQ(jumpsThrows.size(), 19u);
    EXPECT_EQ(walks.size(), 18u);
    EXPECT_EQ(relays.size(), 21u);
    // The sub-event test is case-sensitive and needs the "-".
    EXPECT_EQ(gridLayout("VELOCIDAD", "decathlon-100"), expand(track, true));
    EXPECT_EQ(gridLayout("VELOCIDAD", "DECATHLON-100"), expand(track, false));
    EXPECT_EQ(gridLayout("VELOCIDAD", "Decathlon"), expand(track, false));
    // Not an event type: nothing is laid out.
    for (const char* other : {"", "Salto", "xxxxxxxxxxxxx"})
        EXPECT_TRUE(gridLayout(other, "100").empty()) << other;
}

TEST(ResultsGridLayout, ClicksKeysAndChecksFindTheirColumnsInEveryLayout)
{
    // mark, declared mark, bib, lane, wind
    const struct {
        const char* type;
        ResultsColumns columns;
    } cases[] = {
        {"VELOCIDAD", {6, 19, 8, 7, -1}},       {"OBSTACULO", {6, 19, 8, 7, -1}},
        {"SALTO VIENTO", {6, 19, 8, -1, 7}},    {"SALTO", {6, 18, 7, -1, -1}},
        {"LANZAMIENTO", {6, 18, 7, -1, -1}},    {"Posta", {7, 16, 9, 8, -1}},
        {"Marcha", {5, 17, 6, -1, -1}},         {"Prueba Calle", {5, 17, 6, -1, -1}},
        {"Campo a Traves", {5, 17, 6, -1, -1}}, {"Marathon", {5, 17, 6, -1, -1}},
        {"Combinada", {5, 17, 6, -1, -1}},      {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resultsColumns(c.type), c.columns) << c.type;
}
