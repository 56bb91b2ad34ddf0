// Marks without a value score nothing in any rule: every rule of the scorer's tables is run
// on an athlete its conditions pick, alone and through the whole scorer, with each such
// mark. The rules are taken from the tables themselves, so a new rule is tried too.
#include "CombinedFixture.h"

#include "combined/ScoringRules.h"

#include <vector>

using namespace combined;
using namespace combined::rules;
using namespace combined_test;

namespace {

// Empty, zero, codes, and numbers of more digits than a double holds.
const QStringList kNoValue{"",
                           "0",
                           "DNF",
                           "DQ",
                           "0.00.00",
                           "  ",
                           "X",
                           "0.00",
                           QString(309, u'7'),
                           QString(400, u'7') + ".5"};

// Points tables whose rows would answer any look-up that got as far as asking them.
struct TablesOfEveryMark : PointsTables {
    QList<PointsRow> rows(PointsTable, const QString&) const override
    {
        return {{"0", 11}, {"", 12},        {"DNF", 13},   {"0.00.00", 14}, {"0.01", 15},
                {"1", 16}, {"9.99.99", 17}, {"99.99", 18}, {"0.00.01", 19}, {"1.00.00", 20}};
    }
};

enum class Table { Men, Women, Triathlon };

// A rule with its "then" steps, and where it stands.
struct Entry {
    Table table;
    int index;
    std::span<const Rule> rules;
};

std::vector<Entry> everyRule()
{
    std::vector<Entry> entries;
    const std::pair<Table, std::span<const Rule>> tables[] = {{Table::Men, menRules()},
                                                              {Table::Women, womenRules()},
                                                              {Table::Triathlon, triathlonRules()}};
    for (const auto& [table, rules] : tables)
        for (size_t i = 0; i < rules.size(); ++i) {
            if (rules[i].step != Step::Rule)
                continue;
            size_t end = i + 1;
            while (end < rules.size() && rules[end].step == Step::Then)
                ++end;
            entries.push_back({table, static_cast<int>(i), rules.subspan(i, end - i)});
        }
    return entries;
}

QString firstOf(const char* patterns)
{
    return QString::fromUtf8(patterns).section(u'|', 0, 0);
}

// The side `clause` of a rule, with a "then" step's conditions over it when given.
Clause over(Clause clause, const Clause* then)
{
    if (!then || then->never)
        return clause;
    if (then->sex)
        clause.sex = then->sex;
    if (then->category)
        clause.category = then->category;
    if (then->youthGames != Tag::Any)
        clause.youthGames = then->youthGames;
    if (then->timing != TimingTest::Any)
        clause.timing = then->timing;
    return clause;
}

// Athletes whom `clause` picks for a rule of `table` scoring `subEvent`: every timing the
// clause allows, inside and outside the youth games when it does not say.
std::vector<SubEventContext> athletesOf(const Clause& clause, Table table, const char* subEvent)
{
    QString sex = clause.sex ? firstOf(clause.sex) : (table == Table::Women ? "F" : "M");
    QString event = clause.subEvent ? firstOf(clause.subEvent) : QString();
    if (event.isEmpty()) {
        // A man reaches the women's table only in the outdoor heptathlon.
        const QString combinedEvent = table == Table::Triathlon             ? "1-Triathlon"
                                      : sex == "M" && table == Table::Women ? "Heptathlon"
                                                                            : "Decathlon";
        event = firstOf(subEvent);
        event.replace(event.indexOf(u'*'), 1, combinedEvent).remove(u'*');
    }
    const QString category = clause.category ? firstOf(clause.category) : "Mayores";
    QStringList timings{combined_test::kE, combined_test::kH, ""};
    if (clause.timing == TimingTest::Manual)
        timings = {combined_test::kH};
    else if (clause.timing == TimingTest::NotManual)
        timings = {combined_test::kE, ""};
    QList<bool> games{false, true};
    if (clause.youthGames != Tag::Any)
        games = {clause.youthGames == Tag::Yes};
    std::vector<SubEventContext> athletes;
    for (const QString& timing : timings)
        for (const bool youthGames : games)
            athletes.push_back({event, sex, category, timing,
                                youthGames ? "Juegos Dudaz" : "Campeonato Nacional", false});
    return athletes;
}

std::string describe(const Entry& entry, const SubEventContext& c, const QString& mark)
{
    const char* table = entry.table == Table::Men     ? "men"
                        : entry.table == Table::Women ? "women"
                                                      : "triathlon";
    return (QStringLiteral("%1 rule #%2: %3 %4 %5 [%6] %7 mark [%8]")
                .arg(table)
                .arg(entry.index)
                .arg(c.subEvent, c.sex, c.category, c.timing, c.tournamentName)
                .arg(mark.left(12)))
        .toStdString();
}

} // namespace

TEST(MarksWithoutValue, ScoreNothingInEveryRule)
{
    const TablesOfEveryMark tables;
    int tried = 0;
    for (const Entry& entry : everyRule()) {
        const Rule& rule = entry.rules.front();
        std::vector<const Clause*> thens{nullptr};
        for (const Rule& then : entry.rules.subspan(1))
            thens.push_back(&then.when);
        for (const Clause* side : {&rule.when, &rule.orWhen}) {
            if (side->never)
                continue;
            for (const Clause* then : thens)
                for (const SubEventContext& athlete :
                     athletesOf(over(*side, then), entry.table, rule.subEvent))
                    for (const QString& marca : kNoValue) {
                        // The rule alone must run (the athlete is one it picks) and blank.
                        EXPECT_EQ(scoreByRules(entry.rules, athlete, marca, marca, tables)
                                      .value_or("<no rule ran>")
                                      .toStdString(),
                                  " ")
                            << describe(entry, athlete, marca);
                        EXPECT_EQ(scoreSubEvent(athlete, marca, tables)
                                      .value_or("<no rule ran>")
                                      .toStdString(),
                                  " ")
                            << describe(entry, athlete, marca);
                        ++tried;
                    }
        }
    }
    // Some hundred rules, each on several athletes.
    EXPECT_GT(tried, 1000);
}

TEST(MarksWithoutValue, TheFaultsSeenScoreNothingNow)
{
    // Each scored thousands of points before: a 400 m read as 0 s, a youth 80 m and 80 m
    // hurdles read as 0 s by their segment tables, a girls' 600 m by its youth formula.
    const Worked cases[] = {
        {"Decathlon-400", "M", "Mayores", combined_test::kE, "", " "},
        {"Octathlon-400", "M", "Mayores", combined_test::kH, "DNF", " "},
        {"Decathlon-400", "M", "Mayores", combined_test::kE, "0.00.00", " "},
        {"Octathlon-80", "M", "U16", combined_test::kE, "DQ", " "},
        {"Tetrathlon-80", "M", "U14", combined_test::kE, "0", " "},
        {"Pentathlon-600", "F", "U16", combined_test::kE, "", " "},
        {"Exathlon-600", "F", "U16", combined_test::kH, "DNF", " "},
        {"Pentathlon-80 C/V", "F", "U16", combined_test::kE, "0", " "},
        // A readable mark still scores.
        {"Octathlon-80", "M", "U16", combined_test::kE, "12.00", "140"},
        {"Decathlon-400", "M", "Mayores", combined_test::kE, "0.50.00", "815"},
    };
    expectWorked(cases);
}
