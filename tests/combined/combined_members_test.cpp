// The choice of a combined entry's member and its sub-events, for every combined event and
// the conditions that tell its compositions apart.
#include "combined/CombinedMembers.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

using combined::CombinedEntryFacts;
using combined::planCombinedEntry;

namespace {

// Tournament names: with the youth-games tag, with the other tag, with both, with none.
constexpr const char* kDudaz = "Juegos Dudaz 2018";
// The tag is in small letters here and capitalised in the name with both tags, so the two names
// also differ in letter case.
constexpr const char* kRuroz = "Copa ruroz2017";
constexpr const char* kBoth = "Dudaz Ruroz2017";
// Holds neither tag, so rows using it show what an event gets from category, sex, country and
// options alone.
constexpr const char* kPlain = "Campeonato Nacional";

// One entry and the plan it must get. The first seven fields are passed on in this order as the
// facts of the entry, so a row reads like a call of planCombinedEntry.
struct Case {
    const char* event;
    // Compared letter by letter, spaces included. "U16 " with a trailing space gets Rut_Octa in
    // the Octathlon where "U16" gets Rut_Octa2, and "U12 A" is a category apart from "U12".
    const char* category;
    const char* sex;
    // Only the exact capitals count: a U16 boy's Pentathlon with "VEN" starts with the 800, but
    // with "ven" it falls through to Rut_Pent_Cade and its 600.
    const char* country;
    const char* name;
    // Takes precedence over the country. A woman of 30-34 entered with "VEN" still gets
    // Rut_Pent_wma. Within that member the age group sets the hurdles: 100 C/V at 35-39 and 80 C/V
    // at 40-44.
    bool masters;
    // Turns the seven outdoor events of the Heptathlon into 60, 1000, Largo, Alto, Garrocha, Bala
    // and 60 C/V. The Decathlon and the men's Pentathlon have rows with it set as well, and keep
    // their usual members.
    bool indoor;
    // The member and its sub-events in order, each after the initial of its event table
    // (V flat races, O hurdles, S jumps, L throws, M walks); "-" when no member serves it.
    const char* plan;
};

// clang-format off
const Case kCases[] = {
    {"Pentathlon Lan.", "50-54", "M", "ARG", kPlain, true, false,
     "Rut_Pent_wma_lanzamientos: L Martillo, L Bala, L Disco, L Jabalina, L Martelete"},
    // Masters first, whatever the country; the women's hurdles by age group.
    {"Pentathlon", "30-34", "F", "VEN", kPlain, true, false,
     "Rut_Pent_wma: V 800, S Largo, S Alto, L Bala, O 100 C/V"},
    {"Pentathlon", "35-39", "F", "ARG", kPlain, true, false,
     "Rut_Pent_wma: V 800, S Largo, S Alto, L Bala, O 100 C/V"},
    {"Pentathlon", "40-44", "F", "ARG", kPlain, true, false,
     "Rut_Pent_wma: V 800, S Largo, S Alto, L Bala, O 80 C/V"},
    {"Pentathlon", "30-34", "M", "ARG", kPlain, true, false,
     "Rut_Pent_wma: V 1500, V 200, S Largo, L Jabalina, L Disco"},
    // Country "VEN" next: neither sex nor tag looked at, but the sex names the 2nd race.
    {"Pentathlon", "U12 A", "M", "VEN", kPlain, false, false,
     "Rut_Pent_U12A_VEN: V 60, V 1000, S Largo, S Alto, L Pelota de Beisbol"},
    {"Pentathlon", "U12 A", "F", "VEN", kPlain, false, false,
     "Rut_Pent_U12A_VEN: V 60, V 800, S Largo, S Alto, L Pelota de Beisbol"},
    {"Pentathlon", "U16", "M", "VEN", kRuroz, false, false,
     "Rut_Pent_VEN: V 800, O 80 C/V, S Largo, S Alto, L Bala"},
    // A country in small letters is not "VEN".
    {"Pentathlon", "U16", "M", "ven", kRuroz, false, false,
     "Rut_Pent_Cade: V 600, O 80 C/V, S Largo, S Alto, L Bala"},
    {"Pentathlon", "Mayores", "M", "ARG", kPlain, false, true,
     "Rut_Pent_Masc: V 1000, S Largo, S Alto, L Bala, O 60 C/V"},
    {"Pentathlon", "U16", "F", "ARG", kPlain, false, false,
     "Rut_Pent_Cade: V 600, O 80 C/V, S Largo, S Alto, L Bala"},
    {"Pentathlon", "U14", "F", "ARG", kDudaz, false, false,
     "Rut_Pent_Fem_dudaz: V 600, S Largo, S Alto, L Bala, O 80 C/V"},
    {"Pentathlon", "U14", "F", "ARG", kRuroz, false, false,
     "Rut_Pent_Infa_Feme: V 80, S Largo, S Alto, L Bala, L Jabalina"},
    // The category is compared exactly: "u14" is no "U14".
    {"Pentathlon", "u14", "F", "ARG", kDudaz, false, false,
     "Rut_Pent_Fem: V 800, S Largo, S Alto, L Bala, O 60 C/V"},
    {"Pentathlon", "U18", "F", "ARG", kPlain, false, false,
     "Rut_Pent_Fem_dudaz: V 600, S Largo, S Alto, L Bala, O 80 C/V"},
    {"Pentathlon", "U20", "F", "ARG", kPlain, false, false,
     "Rut_Pent_Fem: V 800, S Largo, S Alto, L Bala, O 60 C/V"},
    {"Pentathlon", "Mayores", "", "ARG", kPlain, false, false, "-"},

    // The indoor box matters only for the heptathlon.
    {"Decathlon", "Mayores", "M", "ARG", kPlain, false, true,
     "Rut_Deca: V 100, V 400, V 1500, O 110 C/V, S Largo, S Alto, S Garrocha, L Bala, L Disco, "
     "L Jabalina"},
    {"Decathlon", "U20", "F", "ARG", kPlain, false, false,
     "Rut_Deca: V 100, V 400, V 1500, O 100 C/V, S Largo, S Alto, S Garrocha, L Bala, L Disco, "
     "L Jabalina"},
    {"Decathlon", "45-49", "M", "ARG", kPlain, true, false,
     "Rut_Deca_wma: V 100, V 400, V 1500, O 110 C/V, S Largo, S Alto, S Garrocha, L Bala, "
     "L Disco, L Jabalina"},
    {"Decathlon", "50-54", "M", "ARG", kPlain, true, false,
     "Rut_Deca_wma: V 100, V 400, V 1500, O 100 C/V, S Largo, S Alto, S Garrocha, L Bala, "
     "L Disco, L Jabalina"},
    {"Decathlon", "70-74", "M", "ARG", kPlain, true, false,
     "Rut_Deca_wma: V 100, V 400, V 1500, O 80 C/V, S Largo, S Alto, S Garrocha, L Bala, "
     "L Disco, L Jabalina"},
    {"Decathlon", "35-39", "F", "ARG", kPlain, true, false,
     "Rut_Deca_wma: V 100, V 400, V 1500, O 100 C/V, S Largo, S Alto, S Garrocha, L Bala, "
     "L Disco, L Jabalina"},
    {"Decathlon", "45-49", "F", "ARG", kPlain, true, false,
     "Rut_Deca_wma: V 100, V 400, V 1500, O 80 C/V, S Largo, S Alto, S Garrocha, L Bala, "
     "L Disco, L Jabalina"},

    {"Festithlon", "U14", "M", "ARG", kPlain, false, false,
     "Rut_Festi: V 80, V 150, V 1200, O 80 C/V, S Largo, S Alto, S Garrocha, L Bala, L Disco, "
     "L Jabalina, L Martillo, M Marcha 4000 Mts"},
    {"Festithlon", "U14", "F", "ARG", kPlain, false, false,
     "Rut_Festi: V 80, V 150, V 1200, O 80 C/V, S Largo, S Alto, S Garrocha, L Bala, L Disco, "
     "L Jabalina, L Martillo, M Marcha 3 Km"},

    {"Heptathlon", "U20", "F", "ARG", kDudaz, false, true,
     "Rut_Hept_Masc_Indo: V 60, V 1000, S Largo, S Alto, S Garrocha, L Bala, O 60 C/V"},
    {"Heptathlon", "U20", "F", "ARG", kDudaz, false, false,
     "Rut_Hept2: V 200, V 800, O 100 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"Heptathlon", "Mayores", "M", "ARG", kPlain, false, false,
     "Rut_Hept: V 200, V 800, O 100 C/V, S Largo, S Alto, L Bala, L Jabalina"},

    {"Octathlon", "U16", "M", "ARG", kPlain, false, false,
     "Rut_Octa2: V 80, V 1000, O 110 C/V, S Largo, S Alto, S Garrocha, L Bala, L Jabalina"},
    {"Octathlon", "U16 ", "M", "ARG", kPlain, false, false,
     "Rut_Octa: V 100, V 400, V 1000, O 110 C/V, S Largo, S Alto, L Bala, L Jabalina"},

    {"Exathlon", "U16", "M", "ARG", kDudaz, false, false,
     "Rut_Exat: V 800, O 100 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"Exathlon", "U16", "F", "ARG", kRuroz, false, false,
     "Rut_Exat: V 800, O 80 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"Exathlon", "U18", "M", "ARG", kBoth, false, false,
     "Rut_Exat: V 800, O 100 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"Exathlon", "U16", "M", "ARG", kPlain, false, false,
     "Rut_Exat: V 600, O 80 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"Exathlon", "U14", "F", "ARG", kDudaz, false, false,
     "Rut_Hexa_U18_dudaz: V 800, S Largo, S Alto, O 100 C/V, L Bala, L Jabalina"},
    {"Exathlon", "U14", "M", "ARG", kRuroz, false, false,
     "Rut_Exat_infantil: V 80, O 80 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"2Exathlon", "U16", "M", "VEN", kPlain, false, false,
     "Rut_Exat2: V 800, O 100 C/V, S Largo, S Alto, L Bala, L Jabalina"},
    {"3Exathlon", "Mayores", "F", "ARG", kPlain, false, false,
     "Rut_Exat3: V 800, O 80 C/V, S Largo, S Alto, L Bala, L Jabalina"},

    {"Hexathlon", "U18", "M", "ARG", kDudaz, false, false,
     "Rut_Hexa_U18_2: V 800, S Largo, S Alto, O 100 C/V, L Bala, L Jabalina"},
    {"Hexathlon", "U14", "F", "ven", kPlain, false, false,
     "Rut_Hexa_U18: V 80, V 800, S Largo, S Alto, O 80 C/V, L Bala, L Jabalina"},
    {"Hexathlon", "U12 B", "M", "VEN", kDudaz, false, false,
     "Rut_Hexa_U12B_VEN: V 80, O 80 C/V, S Largo, S Alto, L Bala, V 1000"},
    {"Hexathlon", "U12 B", "F", "VEN", kPlain, false, false,
     "Rut_Hexa_U12B_VEN: V 80, O 60 C/V, S Largo, S Alto, L Bala, V 800"},
    {"Hexathlon", "U12 A", "F", "VEN", kPlain, false, false,
     "Rut_Hexa_VEN: V 1000, O 80 C/V, S Largo, S Alto, L Bala, L Jabalina"},

    {"Tetrathlon", "U16", "F", "ECU", kPlain, false, false,
     "Rut_Tetr_Cade: O 80 C/V, S Largo, S Alto, L Bala"},
    {"Tetrathlon", "U18", "M", "ARG", kPlain, false, false,
     "Rut_Tetr_Cade2: O 80 C/V, S Largo, S Alto, L Bala"},
    {"Tetrathlon", "U14", "M", "ECU", kPlain, false, false,
     "Rut_Tetr_Infa_ECU: O 60 C/V, S Largo, S Alto, L Bala"},
    {"Tetrathlon", "U14", "M", "ARG", kPlain, false, false,
     "Rut_Tetr_Infa_Masc: V 80, S Largo, S Alto, L Bala"},
    {"Tetrathlon", "U14", "F", "ECU", kPlain, false, false, "-"},
    {"Tetrathlon", "U20", "M", "ARG", kPlain, false, false, "-"},

    {"Triathlon", "U14", "F", "ARG", kPlain, false, false,
     "Rut_Tria_Infa_Feme: V 80, S Largo, L Bala"},
    {"Triathlon", "U14", "M", "ARG", kPlain, false, false, "-"},
    {"Triathlon", "U12", "F", "ECU", kPlain, false, false,
     "Rut_Tria_Pre_ECU: V 50, S Largo, L Pelota de Beisbol"},
    {"Triathlon", "U12", "M", "ARG", kPlain, false, false,
     "Rut_Tria_Pre_Infa: V 60, S Largo, L Pelota de Beisbol"},
    {"Triathlon", "U12 A", "M", "ECU", kPlain, false, false, "-"},
    {"Triathlon", "U16", "F", "ARG", kPlain, false, false, "-"},

    // Numbered triathlons: only the exact category "U12" takes the U12 blocks.
    {"1-Triathlon", "U14", "F", "ARG", kPlain, false, false,
     "Rut_Tria_Num: L Bala, O 80 C/V, S Alto"},
    {"2-Triathlon", "U14", "M", "ARG", kPlain, false, false,
     "Rut_Tria_Num: L Bala, L Martillo, S Largo"},
    {"3-Triathlon", "U14", "M", "ARG", kPlain, false, false,
     "Rut_Tria_Num: V 80, V 1200, L Jabalina"},
    {"4-Triathlon", "U14", "F", "ARG", kPlain, false, false,
     "Rut_Tria_Num: S Largo, M Marcha 2.6 Km, V 80"},
    {"5-Triathlon", "U14", "M", "ARG", kPlain, false, false,
     "Rut_Tria_Num: V 80, L Disco, S Alto"},
    {"6-Triathlon", "U14", "F", "ARG", kPlain, false, false,
     "Rut_Tria_Num: V 80, S Garrocha, L Bala"},
    {"1-Triathlon", "U12", "M", "ARG", kPlain, false, false,
     "Rut_Tria_Num: V 60, S Alto, L Martillo Adaptado"},
    {"2-Triathlon", "U12", "F", "ARG", kPlain, false, false,
     "Rut_Tria_Num: V 60, L Pelota de Beisbol, S Largo"},
    {"3-Triathlon", "U12", "F", "ARG", kPlain, false, false,
     "Rut_Tria_Num: S Largo, S Alto, L Pelota de Beisbol, L Martillo Adaptado, V 1000, V 1200"},
    {"4-Triathlon", "U12", "M", "ARG", kPlain, false, false,
     "Rut_Tria_Num: O 60 C/V, S Largo, L Martillo Adaptado"},
    {"1-Triathlon", "U12 B", "M", "VEN", kPlain, false, false,
     "Rut_Tria_Num: L Bala, O 80 C/V, S Alto"},
    {"5-Triathlon", "U12", "M", "ARG", kPlain, false, false, "-"},

    {"Biathlon", "Mayores", "M", "ARG", kPlain, false, false, "-"},
};
// clang-format on

std::string planOf(const Case& c)
{
    // The facts are filled by position. Most of them are texts, so two swapped arguments would
    // still compile and would only show as wrong plans.
    const auto plan =
        planCombinedEntry({c.event, c.category, c.sex, c.country, c.name, c.masters, c.indoor});
    // The same mark as in the table, so an entry that no member serves is compared like the others
    // instead of being a special case.
    if (!plan)
        return "-";
    // The keys must be spelled exactly as the plan spells its event types, which means capitals
    // for four of them and "Marcha" in mixed case. A type missing from this map is printed in full
    // by the lookup below, so the failure message shows what arrived.
    static const QHash<QString, QString> initial{{"VELOCIDAD", "V"},
                                                 {"OBSTACULO", "O"},
                                                 {"SALTO", "S"},
                                                 {"LANZAMIENTO", "L"},
                                                 {"Marcha", "M"}};
    QStringList subEvents;
    for (const auto& sub : plan->subEvents)
        subEvents << initial.value(sub.eventType, sub.eventType) + u' ' + sub.name;
    // Gives the member, a colon and the sub-events in plan order, for example "Rut_Tria_Infa_Feme:
    // V 80, S Largo, L Bala".
    return (plan->member + QStringLiteral(": ") + subEvents.join(QStringLiteral(", ")))
        .toStdString();
}

} // namespace

// The member name, the sub-event order and the table of each sub-event are compared as one string.
// Two members with the same sub-events are therefore still told apart: Rut_Exat2 and a boy's
// tagged Rut_Exat share one list.
TEST(CombinedMembers, EachEntryGetsItsMemberAndSubEventsInOrder)
{
    // A wrong row does not end the loop, so a change to one rule shows all the rows it affects in
    // a single run.
    for (const Case& c : kCases)
        EXPECT_EQ(planOf(c), c.plan)
            << c.event << " " << c.category << " " << c.sex << " " << c.country << " " << c.name
            << (c.masters ? " masters" : "") << (c.indoor ? " indoor" : "");
}

TEST(CombinedMembers, ColumnRulesOfTheSubEventRows)
{
    // Round on every type but the walks, timing on the running types, the category on
    // every member but the youth women's pentathlon.
    struct Row {
        const char* event;
        const char* category;
        const char* sex;
        // Each sub-event is followed by letters for the columns it writes: R for the round, T for
        // the timing, C for the category. "Bala RC" therefore has a round and a category but no
        // timing.
        const char* columns;
    };
    // The Festithlon alone reaches all five event tables, so its row covers the rule for each
    // type. The U18 women's Pentathlon then shows the same types without the category: "80 C/V RT"
    // where the Festithlon has "80 C/V RTC".
    const Row rows[] = {
        {"Festithlon", "U14", "F",
         "80 RTC, 150 RTC, 1200 RTC, 80 C/V RTC, Largo RC, Alto RC, Garrocha RC, Bala RC, "
         "Disco RC, Jabalina RC, Martillo RC, Marcha 3 Km TC"},
        {"Pentathlon", "U18", "F", "600 RT, Largo R, Alto R, Bala R, 80 C/V RT"},
    };
    for (const Row& row : rows) {
        // Masters and indoor are left out and take their default values; the country and the plain
        // name keep the special compositions away.
        const auto plan = planCombinedEntry({row.event, row.category, row.sex, "ARG", kPlain});
        // Ends the test when there is no plan, because the loop below reads through it.
        ASSERT_TRUE(plan) << row.event;
        QStringList columns;
        // The letters are always added in the order R, T, C, so the expected texts must keep to
        // it.
        for (const auto& sub : plan->subEvents)
            columns << sub.name + u' ' + (sub.writesRound ? "R" : "") +
                           (sub.writesTiming ? "T" : "") + (sub.writesCategory ? "C" : "");
        EXPECT_EQ(columns.join(QStringLiteral(", ")).toStdString(), row.columns) << row.event;
    }
}

// Every composition the dispatcher gives a combined event, over the categories, sexes,
// countries, options and tags its rules and choices tell apart, is one of those read for
// a received sheet's plain rows, and each of those is one it gives; the combined event in
// any letter case, nothing for a name no member serves.
TEST(CombinedMembers, EveryCompositionOfACombinedEventIsOneSomeEntryGets)
{
    // Spelled as everyComposition must give them back. "Biathlon" is left out because no member
    // serves it, and the assertion in the loop needs an answer for each name.
    const char* const events[] = {"Pentathlon Lan.", "Pentathlon",  "Decathlon",   "Festithlon",
                                  "Heptathlon",      "Octathlon",   "Exathlon",    "2Exathlon",
                                  "3Exathlon",       "Hexathlon",   "Tetrathlon",  "Triathlon",
                                  "1-Triathlon",     "2-Triathlon", "3-Triathlon", "4-Triathlon",
                                  "5-Triathlon",     "6-Triathlon"};
    // Seventeen categories with 2 sexes, 3 countries, 4 names and the two options make 17 x 2 x 3
    // x 4 x 2 x 2 = 1632 entries for each event. The age groups must span the points where the
    // hurdles change: a man's masters Decathlon has 110 C/V at 45-49, 100 C/V at 50-54 and 80 C/V
    // at 70-74.
    const char* const categories[] = {"Mayores", "U20",   "U18",   "U16",   "U14",   "U12",
                                      "U12 A",   "U12 B", "30-34", "35-39", "40-44", "45-49",
                                      "50-54",   "55-59", "60-64", "65-69", "70-74"};
    // A composition as its names sorted and joined; the compositions of an event sorted.
    const auto joined = [](QStringList names) {
        // Sorting removes the order, so the same sub-events in another sequence count as one
        // composition: Largo, 80, Bala becomes "80, Bala, Largo". The list is taken by value,
        // which leaves the caller's own order untouched.
        names.sort();
        return names.join(QStringLiteral(", "));
    };
    // A QSet has no fixed order. Sorted lists compare reliably, and a failure prints them in a
    // form that can be read side by side.
    const auto listed = [](const QSet<QString>& set) {
        QStringList list(set.cbegin(), set.cend());
        list.sort();
        return list;
    };
    for (const char* event : events) {
        // Started afresh for each event. Many of the 1632 entries lead to the same composition,
        // and the set keeps one of each.
        QSet<QString> given;
        for (const char* category : categories)
            for (const char* sex : {"M", "F"})
                for (const char* country : {"ARG", "VEN", "ECU"})
                    for (const char* name : {kPlain, kDudaz, kRuroz, kBoth})
                        for (const bool masters : {false, true})
                            for (const bool indoor : {false, true})
                                if (const auto plan = planCombinedEntry(
                                        {event, category, sex, country, name, masters, indoor})) {
                                    // Reached only when a member serves the entry. Combinations
                                    // without one, such as a girl's U14 Tetrathlon, add nothing
                                    // and are no failure.
                                    QStringList names;
                                    for (const auto& sub : plan->subEvents)
                                        names << sub.name;
                                    given.insert(joined(names));
                                }
        // Asked for in capitals, as in "1-TRIATHLON", so the lookup must disregard letter case and
        // still return the event in its usual spelling.
        const auto every = combined::everyComposition(QString::fromUtf8(event).toUpper());
        // Ends the test when nothing is found, since the lines below read through the result.
        ASSERT_TRUE(every) << event;
        EXPECT_EQ(every->event, QString::fromUtf8(event));
        QSet<QString> read;
        for (const QStringList& composition : every->compositions) {
            // Must be checked before the insertion, because the set would silently swallow a
            // repeat. The Exathlon shows the risk: with the youth-games tag, Rut_Hexa_U18_dudaz
            // and a boy's Rut_Exat hold the same six sub-events in different orders, and they may
            // be listed only once.
            EXPECT_FALSE(read.contains(joined(composition))) << event << " twice";
            read.insert(joined(composition));
        }
        // Equality works both ways: a composition that the dispatcher gives but the list lacks
        // fails, and so does a listed one that none of the entries above gets.
        EXPECT_EQ(listed(read), listed(given)) << event;
    }
    // The comparison above ignores order, but this one does not, since contains looks for a list
    // with the same names in the same sequence. Reading through the result is possible here
    // because the loop has already asserted that "Pentathlon" is found.
    EXPECT_TRUE(combined::everyComposition("Pentathlon")
                    ->compositions.contains(QStringList{"800", "Largo", "Alto", "Bala", "60 C/V"}))
        << "the women's pentathlon, in the order its entry makes it";
    // Letter case is the only liberty allowed. A plain event, a combined event with a sub-event
    // attached, a trailing space and a missing final full stop must each find nothing, so names
    // are neither trimmed nor matched by their beginning.
    for (const char* none : {"Alto", "Pentathlon-Alto", "Heptathlon ", "Pentathlon Lan"})
        EXPECT_FALSE(combined::everyComposition(none)) << none;
}
