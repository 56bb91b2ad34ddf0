// The results window's event lists: which events each category and sex offers, in
// which order, for a given programme, options, name and country.
#include "ResultsGolden.h"
#include "catalogue/ResultsEventList.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace catalogue;

namespace {

// Empty leaves only the programme's heading, so any name must come from the all-events switch;
// Full is used with the switch clear to make the programme the source, or with a category that
// lists nothing.
enum class Prog { Empty, Full };

// Every event name that a list tests without the all-events switch, so that a
// programme of all of them holds every key of those lists.
const char* const kEveryTestedName[] = {"50",
                                        "60",
                                        "75",
                                        "80",
                                        "150",
                                        "200",
                                        "300",
                                        "400",
                                        "500",
                                        "600",
                                        "800",
                                        "1000",
                                        "1200",
                                        "1500",
                                        "2000",
                                        "3000",
                                        "5000",
                                        "50 C/V",
                                        "60 C/V",
                                        "64 C/V",
                                        "75 C/V",
                                        "80 C/V",
                                        "100 C/V",
                                        "200 C/V",
                                        "250 C/V",
                                        "300 C/V",
                                        "1000 C/Obst",
                                        "2000 C/V",
                                        "Alto",
                                        "Largo",
                                        "Triple",
                                        "Garrocha",
                                        "Bala",
                                        "Disco",
                                        "Jabalina",
                                        "Martillo",
                                        "Martillo Adaptado",
                                        "Pelota de Beisbol",
                                        "Marcha 2 Km",
                                        "Marcha 3 Km",
                                        "Marcha 4 Km",
                                        "Marcha 5 Km",
                                        "Marcha 1500 Mts",
                                        "Marcha 1600 Mts",
                                        "Marcha 3000 Mts",
                                        "Marcha 4000 Mts",
                                        "Marcha",
                                        "Posta 4x50",
                                        "Posta 4x60",
                                        "Posta 4x75",
                                        "Posta 4x100",
                                        "Posta 4x200",
                                        "Posta 4x300",
                                        "Posta 4x400",
                                        "Posta 5x80",
                                        "Posta 5x80 Combinada",
                                        "Posta 6x50",
                                        "Posta 8x80",
                                        "Posta 8x60 Mixta",
                                        "Triathlon",
                                        "1-Triathlon",
                                        "2-Triathlon",
                                        "3-Triathlon",
                                        "4-Triathlon",
                                        "5-Triathlon",
                                        "6-Triathlon",
                                        "Tetrathlon",
                                        "Pentathlon",
                                        "Hexathlon",
                                        "Exathlon",
                                        "Heptathlon",
                                        "Festithlon",
                                        "Pruebas Calle",
                                        "Campo a Traves 1.2 Km",
                                        "Campo a Traves 2 Km",
                                        "Campo a Traves"};

// Wraps the lines in a heading, a rule and CRLF line ends, so that the lookup has to find its keys
// inside a longer text. Without lines only the heading and blank line ends remain, which match no
// event.
QString programme(const QStringList& lines)
{
    return QStringLiteral(" PRUEBAS DEL TORNEO DE PRUEBA\r\n-------------\r\n") +
           lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Each line is category, sex and name in capitals, closed by a hyphen: "U20", "M" and "Alto" give
// "U20-M-ALTO-". It offers names beyond those of the list under test, so a test can also see that
// the extra ones stay out.
QString fullProgramme(const QString& category, const QString& sex)
{
    QStringList lines;
    for (const char* name : kEveryTestedName)
        lines << (category + '-' + sex + '-' + QString::fromUtf8(name) + '-').toUpper();
    return programme(lines);
}

// Country, tournament name and the three boxes keep their defaults. Tests that assign a new input
// to an old variable rely on this to drop the earlier variant settings.
ResultsListInput input(const QString& category, const QString& sex, const QStringList& lines = {})
{
    ResultsListInput in;
    in.category = category;
    in.sex = sex;
    in.programme = programme(lines);
    return in;
}

// Reads the literals as UTF-8, which names such as "Carrera Montaña 12 km" need to compare equal.
QStringList names(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

// Gives a combined event the way the lists show it, the head first and then each sub-event behind
// the head's name: "Triathlon" with 80, Largo and Bala becomes Triathlon, Triathlon-80,
// Triathlon-Largo, Triathlon-Bala, four entries in all.
QStringList block(const char* head, std::initializer_list<const char*> subs)
{
    QStringList out{QString::fromUtf8(head)};
    for (const char* sub : subs)
        out << QString::fromUtf8(head) + '-' + QString::fromUtf8(sub);
    return out;
}

// The whole list as the golden table gives it, for a tournament whose name carries `tag`
// ("" for none) and, in a masters list, the hurdles race `vallas`.
QStringList goldenList(const char* id, const QString& tag = {}, const QString& vallas = {})
{
    QStringList out;
    const auto list = golden::resultsLists().find(QString::fromLatin1(id));
    // A mistyped id fails the test here with the id in the message; the early return below then
    // keeps the end iterator from being dereferenced.
    EXPECT_NE(list, golden::resultsLists().end()) << id;
    if (list == golden::resultsLists().end())
        return out;
    // Taken by value because replace, further down, changes the string in place and the golden
    // table must stay as it is.
    for (QString name : list->second) {
        // An entry that is itself a key of the variants table stands for a whole run of names, and
        // the tag picks which run goes in at that place. The tag has to be one that the entry
        // holds.
        if (const auto block = golden::resultsVariants().find(name);
            block != golden::resultsVariants().end()) {
            out += block->second.at(tag);
            continue;
        }
        // Names without the marker pass through unchanged, so lists outside the masters can leave
        // vallas empty.
        out << name.replace("<vallas>", vallas);
    }
    return out;
}

// A programme that holds a line of every name of `names` for the category and sex.
QString programmeOf(const QString& category, const QString& sex, const QStringList& names)
{
    // The parameter hides the helper function of the same name. Sub-events passed in get lines of
    // their own, such as "MAYORES-M-DECATHLON-100-", beside the line of the combined event.
    QStringList lines;
    for (const QString& name : names)
        lines << (category + '-' + sex + '-' + name + '-').toUpper();
    return programme(lines);
}

// One row of the whole-list table: the first six fields set up the call, the last three say which
// golden names to expect. Rows without a variant or a hurdles race leave out the closing fields
// and get empty texts.
struct WholeListCase {
    const char* category;
    const char* sex;
    const char* country;
    // What the code under test reads, in any letter case and with other words around the tag.
    const char* tournamentName;
    BoxValue allEvents;
    Prog prog;                      // Full: a line of every name the list should offer
    std::vector<const char*> lists; // golden lists, in order
    // What the golden table is read by. It differs from the tournament name on purpose: the U18
    // women's row is named "Juegos Dudaz" but has no tag, because that list does not change with
    // the name.
    const char* tag = "";
    // Race put in place of the marker in the masters lists: "110 C/V" for men of 45-49, "100 C/V"
    // from 50-54 and "80 C/V" from 70-74.
    const char* vallas = "";
};

// Every list of the results window, whole and in order: with the all-events switch and an
// empty programme where every event honours the switch, and from a programme that holds
// every name of the list where only some do.
const WholeListCase kWholeLists[] = {
    {"Mayores", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"seniorM"}},
    {"Mayores", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"seniorF"}},
    {"U23", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"seniorM"}},
    {"U23", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"seniorF"}},
    {"Mayores", "M", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"seniorM"}},
    {"Mayores", "F", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"seniorF"}},
    {"Mayores", "M", "ARG", "Copa", BoxValue::Clear, Prog::Empty, {}},
    {"30-34", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersM"}, "", "110 C/V"},
    {"45-49", "M", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"mastersM"}, "", "110 C/V"},
    {"50-54", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersM"}, "", "100 C/V"},
    {"65-69", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersM"}, "", "100 C/V"},
    {"70-74", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersM"}, "", "80 C/V"},
    {"100+", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersM"}, "", "80 C/V"},
    {"35-39", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersF"}, "", "100 C/V"},
    {"40-44", "F", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"mastersF"}, "", "80 C/V"},
    {"100+", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"mastersF"}, "", "80 C/V"},
    {"U20", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U20M"}},
    {"U20", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U20F"}},
    {"U18", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U18M"}},
    {"U18", "M", "ARG", "Juegos Dudaz", BoxValue::Ticked, Prog::Empty, {"U18M"}, "DUDAZ"},
    {"U18", "F", "ARG", "Juegos Dudaz", BoxValue::Ticked, Prog::Empty, {"U18F"}},
    {"U16", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U16M"}},
    {"U16", "M", "ARG", "dudaz", BoxValue::Clear, Prog::Full, {"U16M"}, "DUDAZ"},
    {"U16", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U16F"}},
    {"U16", "F", "ARG", "Copa Ruroz2017", BoxValue::Ticked, Prog::Empty, {"U16F"}, "RUROZ2017"},
    {"U14", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U14MSwitch"}},
    {"U14", "F", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U14FSwitch"}},
    {"U14", "M", "VEN", "Copa", BoxValue::Ticked, Prog::Empty, {}},
    {"U14", "F", "ECU", "Copa", BoxValue::Ticked, Prog::Empty, {}},
    {"U14", "M", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"U14M"}},
    {"U14", "M", "ARG", "DUDAZ", BoxValue::Clear, Prog::Full, {"U14M"}, "DUDAZ"},
    {"U14", "F", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"U14F"}},
    {"U14", "F", "ven", "Copa Dudaz", BoxValue::Clear, Prog::Full, {"U14F"}, "DUDAZ"},
    {"U14", "M", "VEN", "DUDAZ", BoxValue::Clear, Prog::Full, {"U14MVEN"}},
    {"U14", "F", "VEN", "Copa", BoxValue::Clear, Prog::Full, {"U14FVEN"}},
    {"U14", "M", "ECU", "Copa", BoxValue::Clear, Prog::Full, {"U14MECU"}},
    {"U14", "F", "ECU", "Copa", BoxValue::Clear, Prog::Full, {"U14FECU"}},
    {"U12", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Empty, {"U12Switch"}},
    {"U12", "F", "VEN", "Copa", BoxValue::Ticked, Prog::Empty, {"U12Switch"}},
    {"U12", "F", "ECU", "Copa", BoxValue::Ticked, Prog::Empty, {}},
    {"U12", "M", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"U12M"}},
    {"U12", "F", "ARG", "Copa", BoxValue::Clear, Prog::Full, {"U12F"}},
    {"U12", "M", "ECU", "Copa", BoxValue::Clear, Prog::Full, {"U12MECU"}},
    {"U12", "F", "ECU", "Copa", BoxValue::Clear, Prog::Full, {"U12FECU"}},
    {"U12 A", "M", "VEN", "Copa", BoxValue::Clear, Prog::Full, {"U12AM"}},
    {"U12 A", "F", "VEN", "Copa", BoxValue::Clear, Prog::Full, {"U12AF"}},
    {"U12 A", "M", "VEN", "Copa", BoxValue::Ticked, Prog::Empty, {}},
    {"U12 B", "M", "VEN", "Copa", BoxValue::Clear, Prog::Full, {"U12BM"}},
    {"U12 B", "F", "VEN", "Copa", BoxValue::Clear, Prog::Full, {"U12BF"}},
    {"Otras", "M", "ARG", "Copa", BoxValue::Ticked, Prog::Full, {}},
};

} // namespace

TEST(ResultsEventList, EveryListWholeAndInOrder)
{
    // Collects the golden ids the cases use, so that the closing loop can report a list added to
    // the table but reached by no case.
    std::set<QString> used;
    for (const WholeListCase& c : kWholeLists) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.category, c.sex, c.country, c.tournamentName)
                         .toStdString());
        // Stays empty for a row without golden lists, which then checks that nothing at all is
        // offered, as for U14 in VEN with the switch ticked.
        QStringList expected;
        for (const char* id : c.lists) {
            expected += goldenList(id, c.tag, c.vallas);
            used.insert(QString::fromLatin1(id));
        }
        ResultsListInput in = input(c.category, c.sex);
        in.country = c.country;
        in.tournamentName = c.tournamentName;
        in.allEvents = c.allEvents;
        // The programme is built from the expected names themselves, so a name the list fails to
        // look up shows as a gap, and a wrong place in the table shows as a difference in order.
        if (c.prog == Prog::Full)
            in.programme = programmeOf(c.category, c.sex, expected);
        const QStringList list = resultsEventNames(in);
        EXPECT_EQ(list, expected);
        // removeDuplicates changes the list it is called on and returns how many entries it took
        // out, hence the temporary copy and the comparison with zero.
        EXPECT_EQ(QStringList(list).removeDuplicates(), 0) << "no name twice";
    }

    // Indoor and marathon lists, whatever the category.
    for (const char* category : {"U20", "45-49", "U12 A", "Otras"}) {
        // The four categories have very different outdoor lists, and Otras has none, yet the same
        // golden list is expected for each.
        for (const auto& [sex, id] : {std::pair{"M", "indoorM"}, std::pair{"F", "indoorF"}}) {
            SCOPED_TRACE(std::string(category) + " " + sex);
            ResultsListInput in = input(category, sex);
            in.indoor = BoxValue::Ticked;
            // The switch is still off here, so these names come from the programme alone.
            in.programme = programmeOf(category, sex, goldenList(id));
            EXPECT_EQ(resultsEventNames(in), goldenList(id));
            // The programme is unchanged and has no distance in it, so the marathon names in front
            // can only come from the switch. They are expected for women too.
            in.marathon = BoxValue::Ticked;
            in.allEvents = BoxValue::Ticked;
            EXPECT_EQ(resultsEventNames(in), goldenList("marathon") + goldenList(id));
            used.insert(QString::fromLatin1(id));
        }
    }
    // Marked by hand because the loop above records only the indoor ids.
    used.insert("marathon");

    // Every golden list is reached by some case.
    for (const auto& [id, names] : golden::resultsLists())
        EXPECT_TRUE(used.count(id)) << id.toStdString();
}

// Pins the indoor lists by literal names and sizes, independently of the golden table, from a
// programme that offers far more than they take.
TEST(ResultsEventList, IndoorListServesEveryCategory)
{
    for (const char* category : {"U20", "45-49", "U12 A", "Otras"}) {
        SCOPED_TRACE(category);
        ResultsListInput in = input(category, "M");
        in.indoor = BoxValue::Ticked;
        in.programme = fullProgramme(category, "M");
        QStringList list = resultsEventNames(in);
        // 35 is 21 single events, then Pentathlon with five sub-events (6 entries) and Heptathlon
        // with seven (8). The assertion stops the test before first() could be called on an empty
        // list.
        ASSERT_EQ(list.size(), 35);
        EXPECT_EQ(list.first(), "50");
        EXPECT_EQ(list.mid(21), block("Pentathlon", {"60 C/V", "Largo", "Bala", "Alto", "1000"}) +
                                    block("Heptathlon", {"60", "Largo", "Bala", "Alto", "60 C/V",
                                                         "Garrocha", "1000"}));

        in.sex = "F";
        // The programme is rebuilt along with the sex, since its lines carry the sex and the men's
        // would match no women's key.
        in.programme = fullProgramme(category, "F");
        list = resultsEventNames(in);
        // 27 is 20 events, the 3 km walk, and Pentathlon with its five sub-events.
        ASSERT_EQ(list.size(), 27);
        EXPECT_EQ(list.mid(20),
                  QStringList{"Marcha 3 Km"} +
                      block("Pentathlon", {"60 C/V", "Alto", "Bala", "Largo", "800"}));

        // With the programme cleared the switch is the only possible source of names, so an empty
        // result shows that it has no effect here.
        in.allEvents = BoxValue::Ticked;
        in.programme.clear();
        EXPECT_TRUE(resultsEventNames(in).isEmpty()) << "the indoor list ignores the switch";
    }
}

// An event is listed when its key, category, sex and name, occurs somewhere in the programme. An
// open key therefore matches longer names as well: "U20-M-100" lies inside
// "U20-M-1000-ELECTRONICO-", so both 100 and 1000 appear. A closed key does not: "MAYORES-M-60-"
// is not part of "MAYORES-M-600-". Which keys are closed varies from list to list, and these rows
// hold that fixed.
TEST(ResultsEventList, KeysFindLongerNamesUnlessClosed)
{
    struct Case {
        const char* category;
        const char* sex;
        QStringList lines;
        // In the order of the list's table, not of the programme: lines for 600, 60 C/V and 800
        // give 600, 800, 60 C/V.
        QStringList expected;
        // Last and with a default, so that only the indoor row has to name it.
        BoxValue indoor = BoxValue::Clear;
    };
    const Case cases[] = {
        // Keys without the closing "-" also find every name that begins with them.
        {"U20", "M", {"U20-M-1000-ELECTRONICO-"}, names({"100", "1000"})},
        {"u20", "M", {"U20-M-1000-ELECTRONICO-"}, names({"100", "1000"})},
        {"U20", "F", {"U20-F-100 C/V-ELECTRONICO-"}, names({"100", "100 C/V"})},
        {"U20",
         "F",
         {"U20-F-POSTA 4X100 MIXTA-ELECTRONICO-"},
         names({"Posta 4x100 Mixta", "Posta 4x100"})},
        {"U20", "M", {"U20-F-POSTA 4X100 MIXTA-ELECTRONICO-"}, {}},
        {"U20", "M", {"U18-M-100-ELECTRONICO-"}, {}},
        {"Mayores", "F", {"MAYORES-F-10000-MANUAL-"}, names({"100", "1000", "10000"})},
        {"Mayores", "F", {"MAYORES-F-600-MANUAL-"}, names({"60", "600"})},
        {"Mayores", "F", {"MAYORES-F-POSTA 4X400 MIXTA-"}, names({"Posta 4x400"})},
        {"Mayores", "M", {"MAYORES-M-2000 C/OBST-MANUAL-"}, names({"200", "2000", "2000 C/Obst"})},
        {"Mayores",
         "M",
         {"MAYORES-M-POSTA 4X400 MIXTA-"},
         names({"Posta 4x400", "Posta 4x400 Mixta"})},
        {"Mayores", "M", {"MAYORES-M-MARCHA 20 KM-"}, names({"Marcha 20 Km", "Marcha"})},
        {"Mayores",
         "M",
         {"MAYORES-M-PRUEBAS CALLE 15 KM-"},
         names({"Pruebas Calle", "Pruebas Calle 15 Km"})},
        {"Mayores",
         "M",
         {"MAYORES-M-CAMPO A TRAVES 8 KM-"},
         names({"Campo a Traves 8 Km", "Campo a Traves"})},
        {"Mayores", "M", {"MAYORES-M-MARATHON-"}, names({"Marathon"})},
        {"Mayores", "M", {"MAYORES-M-MEDIA MARATHON-"}, names({"Media Marathon"})},
        {"U18", "M", {"U18-M-600-"}, names({"60", "600"})},
        {"U18", "M", {"U18-M-2000 C/OBST-"}, names({"200", "2000", "2000 C/Obst"})},
        {"U18", "F", {"U18-F-MARCHA 5000 MTS-"}, names({"Marcha 5000 Mts", "Marcha"})},
        {"U16", "M", {"U16-M-1500 C/OBST-MANUAL-"}, names({"150", "1500", "1500 C/Obst"})},
        {"U16", "F", {"U16-F-800-MANUAL-"}, names({"80", "800"})},
        {"U16",
         "F",
         {"U16-F-POSTA 5X80 COMBINADA-ELECTRONICO-"},
         names({"Posta 5x80", "Posta 5x80 Combinada"})},
        {"U16",
         "F",
         {"U16-F-CAMPO A TRAVES 2.5 KM-MANUAL-"},
         names({"Campo a Traves 2.5 Km", "Campo a Traves"})},
        {"U14", "M", {"U14-M-800-"}, names({"80", "800"})},
        {"U14", "F", {"U14-F-1000 C/OBST-"}, names({"1000", "1000 C/Obst"})},
        {"U12", "M", {"U12-M-600-"}, names({"60", "600"})},
        // The senior men's "60", "80", "150" and "300" and every masters key end with "-".
        {"Mayores",
         "M",
         {"MAYORES-M-600-", "MAYORES-M-60 C/V-", "MAYORES-M-800-"},
         names({"600", "800", "60 C/V"})},
        {"Mayores", "M", {"MAYORES-M-1500-"}, names({"1500"})},
        {"Mayores", "M", {"MAYORES-M-3000 C/OBST-"}, names({"3000", "3000 C/Obst"})},
        {"Mayores", "M", {"MAYORES-M-300 C/V-"}, names({"300 C/V"})},
        {"45-49", "M", {"45-49-M-100 C/V-"}, names({"100 C/V"})},
        {"45-49", "F", {"45-49-F-POSTA 4X400 MIXTA-"}, names({"Posta 4x400 Mixta"})},
        // Letter case does not matter, accents do; an event run twice is listed once.
        {"Mayores", "M", {"mayores-m-carrera montaña 12 km-"}, names({"Carrera Montaña 12 km"})},
        {"Mayores", "M", {"MAYORES-M-CARRERA MONTANA 12 KM-"}, {}},
        {"Mayores", "M", {"MAYORES-M-100-ELECTRONICO-", "MAYORES-M-100-MANUAL-"}, names({"100"})},
        {"U23", "M", {"MAYORES-M-100-"}, {}},
        // The indoor "200 C/V" finds "200" and is never listed itself.
        {"U20", "M", {"U20-M-200 C/V-"}, names({"200"}), BoxValue::Ticked},
    };
    for (const Case& c : cases) {
        // The rows share their categories, so the programme lines are what identifies a failing
        // one.
        SCOPED_TRACE(c.lines.join(' ').toStdString());
        ResultsListInput in = input(c.category, c.sex, c.lines);
        in.indoor = c.indoor;
        EXPECT_EQ(resultsEventNames(in), c.expected);
    }
}

// A combined event has one key, that of its head, and brings its sub-events as a fixed set.
// "MAYORES-M-DECATHLON-ALTO-" holds "MAYORES-M-DECATHLON" and so lists the head and all ten; it
// does not hold "MAYORES-M-ALTO", so plain Alto stays out. The reverse holds too: an Alto line
// brings no Decathlon-Alto.
TEST(ResultsEventList, SubEventsFollowTheirCombinedEventOnly)
{
    struct Case {
        const char* category;
        const char* sex;
        const char* line;
        const char* country;
        // Rows with an empty list have a line that is right but for the category or the sex.
        // "U12-M-PENTATHLON-", for instance, does not serve "U12 A". Likewise a "1-TRIATHLON" line
        // brings only 1-Triathlon and a "TRIATHLON" line only Triathlon, since the sex comes
        // directly before the name in the key.
        QStringList expected;
    };
    const Case cases[] = {
        // A line of one sub-event holds the combined event's key.
        {"Mayores", "M", "MAYORES-M-DECATHLON-ALTO-", "ARG",
         block("Decathlon", {"100", "Largo", "Bala", "Alto", "400", "110 C/V", "Disco", "Garrocha",
                             "Jabalina", "1500"})},
        {"Mayores", "F", "MAYORES-F-DECATHLON-", "ARG",
         block("Decathlon", {"100", "Disco", "Garrocha", "Jabalina", "400", "100 C/V", "Largo",
                             "Bala", "Alto", "1500"})},
        {"U23", "F", "U23-F-HEPTATHLON-200-", "ARG",
         block("Heptathlon", {"100 C/V", "Alto", "Bala", "200", "Largo", "Jabalina", "800"})},
        {"Mayores", "M", "MAYORES-M-ALTO-", "ARG", names({"Alto"})},
        {"U20", "M", "U20-M-DECATHLON-", "ARG",
         block("Decathlon", {"100", "Largo", "Bala", "Alto", "400", "110 C/V", "Disco", "Garrocha",
                             "Jabalina", "1500"})},
        {"40-44", "F", "40-44-F-DECATHLON-", "ARG",
         block("Decathlon", {"100", "Largo", "Bala", "Alto", "400", "80 C/V", "Disco", "Garrocha",
                             "Jabalina", "1500"})},
        {"45-49", "M", "45-49-M-PENTATHLON LAN.-", "ARG",
         block("Pentathlon Lan.", {"Martillo", "Bala", "Disco", "Jabalina", "Martelete"})},
        {"45-49", "M", "50-54-M-DECATHLON-", "ARG", {}},
        {"40-44", "F", "40-44-M-HEPTATHLON-", "ARG", {}},
        {"U18", "F", "U18-F-PENTATHLON-", "ARG",
         block("Pentathlon", {"80 C/V", "Bala", "Alto", "Largo", "600"})},
        {"U16", "M", "U16-M-OCTATHLON-", "ARG",
         block("Octathlon",
               {"80", "Largo", "Bala", "Alto", "110 C/V", "Garrocha", "Jabalina", "1000"})},
        {"U14", "F", "U14-F-1-TRIATHLON-", "ARG", block("1-Triathlon", {"Bala", "Alto", "80 C/V"})},
        {"U14", "F", "U14-F-TRIATHLON-", "ARG", block("Triathlon", {"80", "Largo", "Bala"})},
        {"U12", "F", "U12-F-TRIATHLON-", "ARG",
         block("Triathlon", {"60", "Largo", "Pelota de Beisbol"})},
        {"U12", "M", "U12-M-3-TRIATHLON-", "ARG",
         block("3-Triathlon", {"Largo", "Alto", "Pelota de Beisbol", "Martillo Adaptado", "1000"})},
        {"U12", "M", "U12-M-TRIATHLON-", "ECU",
         block("Triathlon", {"50", "Pelota de Beisbol", "Largo"})},
        {"U12 A", "F", "U12 A-F-PENTATHLON-800-", "VEN",
         block("Pentathlon", {"60", "Largo", "Pelota de Beisbol", "Alto", "800"})},
        {"U12 A", "M", "U12-M-PENTATHLON-", "VEN", {}},
        {"U12 A", "F", "U12 A-M-PENTATHLON-", "VEN", {}},
        {"U12 B", "F", "U12 B-F-HEXATHLON-", "VEN",
         block("Hexathlon", {"80", "Largo", "Bala", "60 C/V", "Alto", "800"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResultsListInput in = input(c.category, c.sex, {c.line});
        // Has to be set because U12 and U14 have different lists by country, with their own
        // sub-events for the same head.
        in.country = c.country;
        EXPECT_EQ(resultsEventNames(in), c.expected);
    }
}

// Checks the age limits at which the hurdles race inside the combined events changes. Men run 110
// C/V up to 45-49, 100 C/V from 50-54 to 65-69 and 80 C/V from 70-74; women run 100 C/V in 30-34
// and 35-39 and 80 C/V in the older groups tested.
TEST(ResultsEventList, MastersHurdlesFollowTheAgeGroup)
{
    struct Case {
        const char* group;
        const char* men;
        const char* women;
    };
    const Case cases[] = {{"30-34", "110 C/V", "100 C/V"}, {"35-39", "110 C/V", "100 C/V"},
                          {"45-49", "110 C/V", "80 C/V"},  {"50-54", "100 C/V", "80 C/V"},
                          {"65-69", "100 C/V", "80 C/V"},  {"70-74", "80 C/V", "80 C/V"},
                          {"100+", "80 C/V", "80 C/V"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        ResultsListInput in = input(c.group, "M");
        // The programme has no event lines, so the switch is what brings the combined events into
        // the list.
        in.allEvents = BoxValue::Ticked;
        const QStringList men = resultsEventNames(in);
        const auto decathlon = men.indexOf("Decathlon");
        // indexOf gives -1 for a missing name, and -1 + 6 would quietly read entry 5; the
        // assertion stops that.
        ASSERT_GE(decathlon, 0);
        // The hurdles are the sixth sub-event, after 100, Largo, Bala, Alto and 400, so they stand
        // six places behind the head.
        EXPECT_EQ(men.at(decathlon + 6), QString("Decathlon-") + c.men);

        in.sex = "F";
        const QStringList women = resultsEventNames(in);
        EXPECT_EQ(women.at(women.indexOf("Decathlon") + 6), QString("Decathlon-") + c.women);
        // In the women's Heptathlon and Pentathlon the hurdles open the event, so they come right
        // after the head.
        EXPECT_EQ(women.at(women.indexOf("Heptathlon") + 1), QString("Heptathlon-") + c.women);
        EXPECT_EQ(women.at(women.indexOf("Pentathlon") + 1), QString("Pentathlon-") + c.women);
    }
}

TEST(ResultsEventList, AllEventsSwitch)
{
    // Only a ticked box counts; a greyed one does not.
    ResultsListInput in = input("Mayores", "M");
    // The programme has no events either, so a single name here would mean that the greyed box was
    // taken for a ticked one.
    in.allEvents = BoxValue::Greyed;
    EXPECT_TRUE(resultsEventNames(in).isEmpty());

    // In the U14 general list the switch reaches only its own entries.
    in = input("U14", "M", {"U14-M-ALTO-"});
    in.allEvents = BoxValue::Ticked;
    // Alto comes from its programme line, the three others from the switch. Most of the U14 list
    // is missing, which shows that the remaining entries still need a line.
    EXPECT_EQ(resultsEventNames(in),
              names({"Alto", "Posta 5x80 Combinada", "Posta 8x80", "Campo a Traves 1.2 Km"}));

    // The switch brings a combined event with all its sub-events, in table order.
    in = input("U20", "F");
    in.allEvents = BoxValue::Ticked;
    const QStringList women = resultsEventNames(in);
    const auto heptathlon = women.indexOf("Heptathlon");
    // Nine entries are the head, its seven sub-events and the next event; including Pruebas Calle
    // proves that the block ends where it should.
    EXPECT_EQ(women.mid(heptathlon, 9),
              block("Heptathlon", {"100 C/V", "Alto", "Bala", "200", "Largo", "Jabalina", "800"}) +
                  names({"Pruebas Calle"}));

    // A sex other than exactly "M" or "F" lists nothing.
    for (const char* sex : {"m", "", "X"}) {
        in = input("U16", sex);
        // The switch is ticked so that a missing programme line cannot explain the empty result.
        // The same sex is then tried on a youth, a senior and a masters category, which have
        // separate lists.
        in.allEvents = BoxValue::Ticked;
        EXPECT_TRUE(resultsEventNames(in).isEmpty()) << sex;
        in.category = "Mayores";
        EXPECT_TRUE(resultsEventNames(in).isEmpty()) << sex;
        in.category = "45-49";
        EXPECT_TRUE(resultsEventNames(in).isEmpty()) << sex;
    }
}

TEST(ResultsEventList, VariantsByCountryAndNameTag)
{
    // The two sets differ in content and order as well as in the hurdles: the tagged one opens
    // with 100 C/V and closes with 800.
    const QStringList plainExathlon =
        block("Exathlon", {"80", "Bala", "Alto", "80 C/V", "Largo", "Jabalina"});
    const QStringList dudazExathlon =
        block("Exathlon", {"100 C/V", "Largo", "Bala", "Alto", "Jabalina", "800"});

    ResultsListInput in = input("U14", "M", {"U14-M-EXATHLON-"});
    in.country = "ARG";
    EXPECT_EQ(resultsEventNames(in), plainExathlon);
    // The tag is found inside a longer name and in mixed case.
    in.tournamentName = "Juegos Dudaz 2024";
    EXPECT_EQ(resultsEventNames(in), dudazExathlon);

    in = input("U14", "F", {"U14-F-PENTATHLON-"});
    // The new input has dropped the name set above, so this is the untagged set again.
    EXPECT_EQ(resultsEventNames(in),
              block("Pentathlon", {"80", "Bala", "Alto", "Largo", "Jabalina"}));
    // No word boundary is needed around the tag.
    in.tournamentName = "xxDUDAZxx";
    EXPECT_EQ(resultsEventNames(in),
              block("Pentathlon", {"80 C/V", "Bala", "Alto", "Largo", "600"}));

    // Venezuela has its own list, with no name variant; the code must match exactly.
    in = input("U14", "F", {"U14-F-HEXATHLON-", "U14-F-PENTATHLON-", "U14-F-50-"});
    // The name carries the tag throughout, yet the Pentathlon below ends in 800 and not in the
    // tagged set's 600, so the country's list wins over the name.
    in.tournamentName = "DUDAZ";
    in.country = "VEN";
    EXPECT_EQ(resultsEventNames(in),
              block("Hexathlon", {"80 C/V", "Alto", "Bala", "Jabalina", "Largo", "1000"}) +
                  block("Pentathlon", {"80 C/V", "Alto", "Bala", "Largo", "800"}));
    in.country = "ven";
    // The programme's "U14-F-50-" line was there under VEN as well, but that list has no 50; its
    // appearance now shows that the general list was used.
    EXPECT_EQ(resultsEventNames(in).first(), "50") << "any other code takes the general list";

    in = input("U14", "M", {"U14-M-POSTA 4X60-", "U14-M-50-"});
    in.country = "ECU";
    // The 50 line is passed over because Ecuador's list for U14 men does not offer that race.
    EXPECT_EQ(resultsEventNames(in), names({"Posta 4x60"}));

    in = input("U12", "F", {"U12-F-POSTA 6X50-"});
    in.country = "ECU";
    // For U12 in Ecuador the relay is in the men's list only, as the next lines show.
    EXPECT_TRUE(resultsEventNames(in).isEmpty());
    in.sex = "M";
    // The sex is part of each line, so changing it calls for a new programme.
    in.programme = programme({"U12-M-POSTA 6X50-"});
    EXPECT_EQ(resultsEventNames(in), names({"Posta 6x50"}));
    in.country = "Ecu";
    EXPECT_EQ(resultsEventNames(in), names({"Posta 6x50"})) << "the general list has it too";

    // U18 men's hexathlon: the youth-games set has the 100 m hurdles.
    in = input("U18", "M", {"U18-M-HEXATHLON-"});
    EXPECT_EQ(resultsEventNames(in),
              block("Hexathlon", {"Largo", "Alto", "80 C/V", "Bala", "Jabalina", "800"}));
    in.tournamentName = "juegos dudaz";
    EXPECT_EQ(resultsEventNames(in),
              block("Hexathlon", {"Largo", "Alto", "100 C/V", "Bala", "Jabalina", "800"}));
    in.sex = "F";
    in.programme = programme({"U18-F-HEXATHLON-"});
    // The name still carries the tag here, and the women's hexathlon is the one set the U18
    // women's list has, with or without it.
    EXPECT_EQ(resultsEventNames(in),
              block("Hexathlon", {"100 C/V", "Alto", "Bala", "Largo", "Jabalina", "800"}));

    // U16: DUDAZ changes the men's hexathlon hurdles, RUROZ2017 the women's last race.
    in = input("U16", "M", {"U16-M-EXATHLON-"});
    // Entry 0 is the head, so 4 is the fourth sub-event, the only place the tag changes in this
    // check.
    EXPECT_EQ(resultsEventNames(in).at(4), "Exathlon-80 C/V");
    in.tournamentName = "Dudaz";
    EXPECT_EQ(resultsEventNames(in).at(4), "Exathlon-100 C/V");
    in = input("U16", "F", {"U16-F-EXATHLON-"});
    // Exathlon is the only event in the programme, so the last entry of the list is its closing
    // race.
    EXPECT_EQ(resultsEventNames(in).last(), "Exathlon-600");
    in.tournamentName = "Copa Ruroz2017";
    EXPECT_EQ(resultsEventNames(in).last(), "Exathlon-800");
    // The head and six sub-events: the tag swaps the last race and adds none.
    EXPECT_EQ(resultsEventNames(in).size(), 7);
}

// Distances are looked up apart from the category's own list and placed in front of it. From the
// programme they are found through the men's lines of any category, while the switch brings them
// for women as well.
TEST(ResultsEventList, MarathonDistancesComeFirst)
{
    // A distance run for one men's category is offered under every category, men only.
    ResultsListInput in = input("U20", "M", {"MAYORES-M-42 KMS MARATHON-", "U20-M-100-"});
    in.marathon = BoxValue::Ticked;
    // The line "42 KMS MARATHON" contains the text "2 KMS MARATHON", yet 2 kms Marathon is not
    // listed, so a distance is matched from its first digit.
    EXPECT_EQ(resultsEventNames(in), names({"42 kms Marathon", "100"}));
    in.category = "Otras";
    // Otras has no list of its own, which leaves the distance alone and makes it the category to
    // use for the checks that follow.
    EXPECT_EQ(resultsEventNames(in), names({"42 kms Marathon"}));
    in.sex = "F";
    EXPECT_TRUE(resultsEventNames(in).isEmpty());
    in.sex = "m";
    EXPECT_TRUE(resultsEventNames(in).isEmpty()) << "the sex is taken as written";

    in.sex = "M";
    // The programme still has the 42 km line, so the empty result is due to the greyed box alone.
    in.marathon = BoxValue::Greyed;
    EXPECT_TRUE(resultsEventNames(in).isEmpty());

    in = input("Otras", "M");
    in.marathon = BoxValue::Ticked;
    in.allEvents = BoxValue::Greyed;
    EXPECT_TRUE(resultsEventNames(in).isEmpty()) << "a greyed switch brings no distance";

    // With the switch all thirteen, then the category's list.
    in = input("Mayores", "F");
    in.marathon = BoxValue::Ticked;
    in.allEvents = BoxValue::Ticked;
    const QStringList all = resultsEventNames(in);
    // Thirteen distances and the 94 entries of the senior women's list. The size is asserted first
    // because at(13) below needs the list to reach that far.
    ASSERT_EQ(all.size(), 13 + 94);
    EXPECT_EQ(all.mid(0, 13),
              names({"2 kms Marathon", "3 kms Marathon", "4 kms Marathon", "5 kms Marathon",
                     "6 kms Marathon", "7 kms Marathon", "8 kms Marathon", "10 kms Marathon",
                     "15 kms Marathon", "21 kms Marathon", "25 kms Marathon", "30 kms Marathon",
                     "42 kms Marathon"}));
    // First entry of the senior women's list, directly behind the last distance.
    EXPECT_EQ(all.at(13), "60");

    // Marathon and indoor: the distances, then the indoor list.
    in = input("U18", "M", {"U18-M-5 KMS MARATHON-", "U18-M-60-"});
    in.marathon = BoxValue::Ticked;
    in.indoor = BoxValue::Greyed;
    // The 5 km line brings neither 15 nor 25 kms Marathon, although both names end in the same
    // text.
    EXPECT_EQ(resultsEventNames(in), names({"5 kms Marathon", "60"}));
}

// The category is compared without regard to letter case but otherwise as written, while the sex
// must match exactly.
TEST(ResultsEventList, CategoryChoice)
{
    // The Otras line is there so that its empty result comes from the category having no list, not
    // from a missing line.
    const QStringList lines{"MAYORES-M-100-", "OTRAS-M-100-"};
    EXPECT_EQ(resultsEventNames(input("mAYORES", "M", lines)), names({"100"}));
    // The blank in front is not trimmed, so this is an unknown category.
    EXPECT_TRUE(resultsEventNames(input(" Mayores", "M", lines)).isEmpty());
    EXPECT_TRUE(resultsEventNames(input("Otras", "M", lines)).isEmpty());
    EXPECT_TRUE(resultsEventNames(input("Mayores", "m", lines)).isEmpty());
    EXPECT_TRUE(resultsEventNames(input("", "M", lines)).isEmpty());
    // "U12 A" is not "U12", and the indoor list serves it in an indoor tournament.
    ResultsListInput in = input("U12 A", "M", {"U12 A-M-60-", "U12 A-M-PENTATHLON-"});
    // Six is Pentathlon with its five sub-events; the 60 line adds nothing because the outdoor U12
    // A list has no such single race.
    EXPECT_EQ(resultsEventNames(in).size(), 6);
    in.indoor = BoxValue::Ticked;
    // Same programme, other list: 60 now counts, and Pentathlon has the indoor sub-events in place
    // of the U12 A ones.
    EXPECT_EQ(resultsEventNames(in),
              names({"60"}) + block("Pentathlon", {"60 C/V", "Largo", "Bala", "Alto", "1000"}));
    // Indoor, a sex other than "M": the common events and the women's column.
    in = input("U20", "X", {"U20-X-60-", "U20-X-MARCHA 3 KM-", "U20-X-MARCHA 5 KM-"});
    in.indoor = BoxValue::Ticked;
    // The 5 km walk has a line but is not in the women's column, so it stays out. Outdoors the
    // same sex would list nothing at all.
    EXPECT_EQ(resultsEventNames(in), names({"60", "Marcha 3 Km"}));
}
