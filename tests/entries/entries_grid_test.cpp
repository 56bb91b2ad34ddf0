// The entries grid without its window: the fields of each layout, which rows an event's
// key takes in each context, their order by mark value, the road-race category filter,
// the final's date, the stored distance, the title and the age rule.
#include "GridFixture.h"

#include "entries/AthleteAge.h"
#include "entries/EntriesGrid.h"
#include "entries/EntriesGridLayout.h"
#include "entries/EventTypes.h"
#include "platform/db/DataControl.h"

using namespace entries;
using testing_support::T;
using testing_support::T2;

namespace {

// Fixture for grid tests. Each test stores athletes, events and entries with the inherited
// helpers, builds a GridRequest, fills rows through load, and then reads the result back as a list
// of field names or as one column of text.
class EntriesGridTest : public testing_support::GridTest {
protected:
    // Builds a request for tournament T. The flag after the timing is derived from it: an event
    // given without timing, such as "Largo", is marked as having none, and its key then has no
    // timing part. The start in 2026 fixes every age: a birth year of 1990 gives 36.
    static GridRequest request(const QString& category, const QString& sex, const QString& event,
                               const QString& timing = {})
    {
        GridRequest r;
        r.event = {T, category, sex, event, timing, !timing.isEmpty()};
        // A name with no known type leaves the type empty instead of failing here.
        r.eventType = eventTypeOfName(event).value_or(QString());
        r.tournamentStart = "01/03/2026";
        return r;
    }
    // Records the engine's message on failure and also returns the result, so that a caller's
    // ASSERT_TRUE can stop its test before it reads rows that were not loaded.
    bool load(const GridRequest& r, bool reuse = false)
    {
        QString error;
        const bool ok = loadEntriesGrid(rows, r, reuse, &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }
    // Reads one field of every row, top to bottom, so a comparison checks the rows and their order
    // together. A Null turns into an empty string here; where that difference matters, a test must
    // look at the QVariant itself.
    QStringList column(int field) const
    {
        QStringList values;
        for (int r = 0; r < rows.recordset().RecordCount(); ++r)
            values << rows.recordset().valueAt(r, field).toString();
        return values;
    }
    QStringList fields() const
    {
        QStringList names;
        for (int f = 0; f < rows.recordset().fieldCount(); ++f)
            names << rows.recordset().fieldName(f);
        return names;
    }

    // Outlives a single load within a test. That is what a load with reuse set depends on: it
    // filters what an earlier load left here.
    platform::DataControl rows;
};

} // namespace

TEST_F(EntriesGridTest, EachTypeLoadsItsLayoutInItsPositions)
{
    athlete("P1", "Pia", "1990", "F");
    // The eleven fields that the three athlete layouts and the combined one share, in order.
    // Positions count as much as names, because other tests read columns by number: nombre is
    // field 5 after five keys, and field 6 where ser_semi_final comes first.
    const QString tail[] = {"nombre",        "Dia",         "Mes",        QString::fromUtf8("Año"),
                            "Edad",          "Club",        "asociacion", "federacionpro",
                            "federacionnac", "mejor_marca", "marca"};
    const QStringList athleteTail(std::begin(tail), std::end(tail));
    // id_atl is expected twice, at positions 2 and 3. In the combined layout the second place
    // holds combinada instead.
    const QStringList keys{"id_tor", "id_pru", "id_atl", "id_atl", "numero"};
    const struct {
        const char* event;
        const char* eventTable;
        const char* entryTable;
        QStringList fields;
    } cases[] = {
        {"100", "velocidad_medio_fondo_fondo", "velocidad_medio_fondo_fondo_tor_atl",
         keys + QStringList{"ser_semi_final"} + athleteTail + QStringList{"rowid"}},
        {"Marcha 20 km", "marcha", "marcha_tor_atl", keys + athleteTail + QStringList{"rowid"}},
        {"42 kms Marathon", "marathon", "marathon_tor_atl",
         keys + athleteTail + QStringList{"sexo", "NombrePrueba", "crono", "observacion", "rowid"}},
        {"Heptathlon", nullptr, "combinadas_tor_atl",
         QStringList{"id_tor", "id_pru", "id_atl", "combinada", "numero"} + athleteTail +
             QStringList{"rowid"}},
    };
    for (const auto& c : cases) {
        const GridRequest r = request("Mayores", "F", c.event, "Electronico");
        // A combined event's key ends at its name. The request carries "Electronico" in all four
        // cases, but neither the timing nor a round belongs in the Heptathlon's key.
        const QString key = r.eventType == tipo::kCombinada
                                ? T + "-Mayores-F-Heptathlon"
                                : T + "-Mayores-F-" + c.event + "-Electronico-Final_A";
        // The combined case has no event table: its entry alone is enough for the grid to show a
        // row.
        if (c.eventTable)
            event(c.eventTable, key, c.event);
        entry(c.entryTable, key, "P1", "1");
        ASSERT_TRUE(load(r)) << c.event;
        EXPECT_EQ(fields(), c.fields) << c.event;
        // The extra field is rowid, which gridFieldCount does not count. The 100 has 5 keys,
        // ser_semi_final and 11 shared fields, 17 in all, and the recordset has 18.
        EXPECT_EQ(rows.recordset().fieldCount(), gridFieldCount(gridFamily(r.eventType)) + 1)
            << c.event;
        // Looked up by name because its place shifts: field 10 for the 100, field 9 in the other
        // layouts. The age is 2026 - 1990 = 36.
        EXPECT_EQ(rows.recordset().value(c.fields.indexOf("Edad")).toInt(), 36) << c.event;
    }

    // Relays: member keys, team name, no athlete.
    const QString relay = T + "-Mayores-F-Posta 4x100-Electronico-Final_A";
    event("posta", relay, "Posta 4x100");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, Nombre) VALUES (?, ?, 'P1', "
         "'/Pia')",
         {relay, T});
    ASSERT_TRUE(load(request("Mayores", "F", "Posta 4x100", "Electronico")));
    // Members 5 to 8 stand after marca, not next to member 4, so adding them leaves the positions
    // before them as they are. Nombre is therefore field 8, which the last check reads.
    EXPECT_EQ(fields(), (QStringList{"id_tor",        "id_pru",      "id_atl_1",   "id_atl_2",
                                     "id_atl_3",      "id_atl_4",    "numero",     "ser_semi_final",
                                     "Nombre",        "Club",        "asociacion", "federacionpro",
                                     "federacionnac", "mejor_marca", "marca",      "id_atl_5",
                                     "id_atl_6",      "id_atl_7",    "id_atl_8",   "rowid"}));
    EXPECT_EQ(rows.recordset().value(8).toString(), "/Pia");
}

TEST_F(EntriesGridTest, TheKeyTakesEveryRoundOrExactlyOne)
{
    athlete("P1", "Pia", "1990", "F");
    athlete("P2", "Luz", "1991", "F");
    // Ends with a dash so that a round can be appended directly.
    const QString k100 = T + "-Mayores-F-100-Electronico-";
    // "Serie_1" is the beginning of "Serie_10", so a prefix match on the full key would take both.
    for (const char* round : {"Serie_1", "Serie_10", "Final_A"})
        event("velocidad_medio_fondo_fondo", k100 + round, "100");
    // The marks rise from 12.10 to 12.30 in the order stored, so ordering by mark gives the two
    // heats and then the final.
    entry("velocidad_medio_fondo_fondo_tor_atl", k100 + "Serie_1", "P1", "12.10");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100 + "Serie_10", "P2", "12.20");
    entry("velocidad_medio_fondo_fondo_tor_atl", k100 + "Final_A", "P1", "12.30");
    // Events whose keys begin alike, and the other timing.
    for (const QString& other :
         {T + "-Mayores-F-1000-Electronico-Final_A", T + "-Mayores-F-100-Manual-Final_A"}) {
        event("velocidad_medio_fondo_fondo", other, "x");
        entry("velocidad_medio_fondo_fondo_tor_atl", other, "P2", "1");
    }

    // Context and round keep their defaults here, which asks for every round of the event. The key
    // returned below then stops after the timing, with no round and no closing dash.
    GridRequest r = request("Mayores", "F", "100", "Electronico");
    ASSERT_TRUE(load(r));
    EXPECT_EQ(column(1), (QStringList{k100 + "Serie_1", k100 + "Serie_10", k100 + "Final_A"}));
    EXPECT_EQ(gridEventKey(r), T + "-Mayores-F-100-Electronico");

    // The results context names one round: the round joins the key, and rows must match that key
    // exactly.
    r.context = kContextResults;
    r.round = "Serie_1";
    ASSERT_TRUE(load(r));
    EXPECT_EQ(column(1), QStringList{k100 + "Serie_1"}) << "never Serie_10 for Serie_1";
    EXPECT_EQ(gridEventKey(r), k100 + "Serie_1");
    // In this context there is no event key at all, which is reported as nullopt and not as an
    // empty string.
    r.context = 4;
    EXPECT_EQ(gridEventKey(r), std::nullopt);

    // A whole combined event by its exact key, not the one whose name begins alike.
    exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre) VALUES "
         "(?, 'P1', ?, 'Pentathlon'), (?, 'P2', ?, 'Pentathlon Lan.')",
         {T + "-Mayores-F-Pentathlon", T, T + "-Mayores-F-Pentathlon Lan.", T});
    ASSERT_TRUE(load(request("Mayores", "F", "Pentathlon")));
    // Field 5 is the athlete's name. P2 is entered only in "Pentathlon Lan.", so her name here
    // would mean that the key was matched by its beginning. The text stored in the entry's own
    // nombre column is not what the grid shows.
    EXPECT_EQ(column(5), QStringList{"Pia"});
}

TEST_F(EntriesGridTest, RowsComeInOrderOfMarkValueWithoutMarkLast)
{
    // The marks are picked so that comparing them as text gives a wrong order: "10.05" is below
    // "9.98" as text, and "10.02" is below "7.45". Times go from lowest to highest and jumps from
    // highest to lowest, but an empty mark or a code such as "DNS" comes last either way.
    const struct {
        const char* event;
        const char* table;
        const char* entryTable;
        QStringList marks;    // stored, in this order
        QStringList expected; // shown
    } cases[] = {
        {"100",
         "velocidad_medio_fondo_fondo",
         "velocidad_medio_fondo_fondo_tor_atl",
         {"10.05", "", "9.98", "10.5"},
         {"9.98", "10.05", "10.5", ""}},
        {"Largo",
         "salto",
         "salto_tor_atl",
         {"6.90", "7.45", "", "10.02"},
         {"10.02", "7.45", "6.90", ""}},
        {"1500",
         "velocidad_medio_fondo_fondo",
         "velocidad_medio_fondo_fondo_tor_atl",
         {"4.05.10", "3.59.99", "DNS"},
         {"3.59.99", "4.05.10", "DNS"}},
    };
    // Runs on across the cases, giving Q1 to Q11, because the athletes of all three cases live in
    // one database.
    int n = 0;
    for (const auto& c : cases) {
        // No timing part, to agree with the request below, which is made without timing.
        const QString key = T + "-Mayores-M-" + c.event + "-Final_A";
        event(c.table, key, c.event);
        for (const QString& mark : c.marks) {
            const QString id = QString("Q%1").arg(++n);
            athlete(id, id, "1990");
            entry(c.entryTable, key, id, mark);
        }
        ASSERT_TRUE(load(request("Mayores", "M", c.event)));
        // Field 15 is mejor_marca in these layouts: five keys, ser_semi_final, then the tenth of
        // the shared fields.
        EXPECT_EQ(column(15), c.expected) << c.event;
    }
}

TEST_F(EntriesGridTest, RoadRaceCategoriesFilterTheTournamentsMarathonRows)
{
    athlete("W1", "Wanda", "1990", "F");  // 36 in 2026
    athlete("W2", "Xena", "1988", "F");   // 38
    athlete("W3", "Yola", "1970", "F");   // 56
    athlete("W4", "Zoe", "1991", "F");    // special class
    athlete("W5", "Ursula", "1990", "F"); // the other timing
    athlete("M1x", "Mario", "1990", "M");
    // All women of the race are entered under the one key whose category is "F-General". An age
    // band such as "F-35-39" has no key of its own here; its rows are picked by age, remark, race
    // and timing.
    const QString women = T + "-F-General-F-10 kms Marathon-Electronico-Final_A";
    const QString manual = T + "-F-General-F-10 kms Marathon-Manual-Final_A";
    const QString seniors = T + "-Mayores-F-10 kms Marathon-Electronico-Final_A";
    exec("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, '10 kms Marathon', "
         "'Electronico'), (?, '10 kms Marathon', 'Manual'), (?, '10 kms Marathon', 'Electronico')",
         {women, manual, seniors});
    // W1 is entered twice, under the general key with 40.10 and under "Mayores" with 42.00, so her
    // name is expected twice below. The remark "Espe" is what puts W4 in the special class.
    exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, observacion, mejor_marca) VALUES "
         "(?, 'W1', ?, 'General', '40.10'), (?, 'W2', ?, 'General', '39.50'), "
         "(?, 'W3', ?, 'General', '45.00'), (?, 'W4', ?, 'Espe', '50.00'), "
         "(?, 'W5', ?, 'General', '41.00'), (?, 'W1', ?, 'General', '42.00')",
         {women, T, women, T, women, T, women, T, manual, T, seniors, T});

    GridRequest r = request("F-35-39", "F", "10 kms Marathon", "Electronico");
    r.roadRaceTournament = true;
    // Names are in order of mark: Xena 39.50, Wanda 40.10 and 42.00, Yola 45.00. At 36 and 38 the
    // first two fall in "F-35-39", and at 56 Yola falls in "F-55>". The general and single
    // categories take every age but leave out the "Espe" row and the manual timing.
    const std::pair<const char*, QStringList> categories[] = {
        {"F-35-39", {"Xena", "Wanda", "Wanda"}}, // her race in "Mayores" is general too
        {"F-55>", {"Yola"}},
        {"F-General", {"Xena", "Wanda", "Wanda", "Yola"}},
        {"F-Unica", {"Xena", "Wanda", "Wanda", "Yola"}},
        {"F-Especial", {"Zoe"}},
    };
    for (const auto& [category, names] : categories) {
        r.event.category = category;
        EXPECT_TRUE(filtersRoadRaceRows(r));
        // Reuse is requested on the first pass too, when nothing has been loaded yet, so the load
        // has to query by itself then. Later passes change only the category.
        ASSERT_TRUE(load(r, true));
        EXPECT_EQ(column(5), names) << category;
    }
    // An ordinary category of a road-race tournament takes its own entries by key.
    r.event.category = "Mayores";
    EXPECT_FALSE(filtersRoadRaceRows(r));
    ASSERT_TRUE(load(r));
    // Wanda appears once here, with her 42.00: the key of "Mayores" does not reach her entry under
    // the general key.
    EXPECT_EQ(column(5), QStringList{"Wanda"});

    // Reused rows are filtered again without a new query; a fresh load sees new rows.
    r.event.category = "F-Especial";
    // Loaded fresh, because the load before it read the entries of "Mayores" alone. It also gives
    // the reuse below a set of rows that predates the new entry.
    ASSERT_TRUE(load(r));
    exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, observacion) VALUES "
         "(?, 'W5', ?, 'Espe')",
         {women, T});
    ASSERT_TRUE(load(r, true));
    EXPECT_EQ(column(5), QStringList{"Zoe"});
    ASSERT_TRUE(load(r, false));
    // Ursula's new entry has no mark, so she comes after Zoe's 50.00.
    EXPECT_EQ(column(5), (QStringList{"Zoe", "Ursula"}));

    // Outside a road-race tournament: the rows of the key, of this tournament only.
    r.roadRaceTournament = false;
    r.event.category = "F-General";
    exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, observacion) VALUES "
         "(?, 'W3', ?, 'General')",
         {women, T2});
    ASSERT_TRUE(load(r));
    // The key alone decides now, so the remark no longer separates anyone and both "Espe" rows are
    // in. Yola appears once, since her second entry belongs to T2, and Ursula once, since her
    // other entry has the manual key.
    EXPECT_EQ(column(5), (QStringList{"Xena", "Wanda", "Yola", "Zoe", "Ursula"}));
}

// Every cell of every row a road-race category shows, in order, on a tournament whose key
// holds "-M-": the awkward marks (empty, zero, codes, every time shape a road race
// stores, a tie), ages at the edges of a band, a year that gives no age, a sex typed in
// small letters, the other timing, another race name and another tournament's entry.
TEST_F(EntriesGridTest, RoadRaceCategoriesShowTheirRowsWhole)
{
    // Because of this name the women's keys contain "-M-" as well, so looking for that text
    // anywhere in a key cannot tell men from women.
    const QString R = "ARG-M-01/03/2026-03/03/2026-Calle-Club";
    const QString men = R + "-M-General-M-42 kms Marathon-Electronico-Final_A";
    const QString women = R + "-F-General-F-42 kms Marathon-Electronico-Final_A";
    const QString manual = R + "-F-General-F-42 kms Marathon-Manual-Final_A";
    const QString shorter = R + "-M-General-M-10 kms Marathon-Electronico-Final_A";
    const QString seniors = R + "-Mayores-M-42 kms Marathon-Electronico-Final_A";
    exec("INSERT INTO marathon (id_pru, nombre, crono) VALUES (?, '42 kms Marathon', "
         "'Electronico'), (?, '42 kms Marathon', 'Electronico'), (?, '42 kms Marathon', "
         "'Manual'), (?, '10 kms Marathon', 'Electronico'), (?, '42 kms Marathon', "
         "'Electronico')",
         {men, women, manual, shorter, seniors});
    // The order of this list matters. It fixes the rowids, K1 being 1 and W1 being 14, and the
    // numbers 101 to 119, and both appear in the expected lines below.
    const struct {
        const char* id;
        const char* year;
        const char* sex;
        QString key;
        const char* remark;
        // A QVariant and not text, so that K9 can have a Null mark, which is shown differently
        // from K5's empty one.
        QVariant mark;
        QString tournament;
    } entered[] = {
        {"K1", "1990", "M", men, "General", "2.15.30", R},  // 36
        {"K2", "1987", "M", men, "General", "75.30.12", R}, // 39
        {"K3", "1991", "M", men, "General", "8130", R},     // 35
        {"K4", "1986", "M", men, "General", "2.15.30", R},  // 40: out of the band
        {"K5", "1989", "M", men, "General", "", R},
        {"K6", "1988", "M", men, "General", "0", R},
        {"K7", "1990", "M", men, "General", "DNF", R},
        {"K8", "1988", "m", men, "General", "DQ", R},
        {"K9", "1989", "M", seniors, "General", QVariant(), R}, // "Mayores" rows count too
        {"K10", "19x0", "M", men, "General", "2.20.00", R},     // no age
        {"K11", "1985", "M", men, "Espe", "2.30.00", R},
        {"K12", "1990", "M", shorter, "General", "35.10", R},
        {"K13", "1990", "M", men, "General", "2.10.00", T},
        {"W1", "1984", "F", women, "General", "2.40.10", R}, // 42
        {"W2", "1982", "F", women, "General", "9400", R},    // 44
        {"W3", "1986", "F", women, "General", "2.41.00", R}, // 40
        {"W4", "1981", "F", women, "General", "2.35.00", R}, // 45: out
        {"W5", "1984", "F", manual, "General", "2.38.00", R},
        {"W6", "1983", "F", women, "Espe", "DQ", R},
    };
    int bib = 100;
    for (const auto& e : entered) {
        // The athlete's club is filled in, yet every expected line has a Null for Club.
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Dia, Mes, \"Año\", Club) "
             "VALUES (?, ?, ?, '01', '02', ?, 'CLU')",
             {e.id, QString("N%1").arg(e.id), e.sex, e.year});
        // marca is "0" wherever a mark is given and Null along with a Null mark, so K9's line ends
        // its marks with two "~".
        exec("INSERT INTO marathon_tor_atl (id_pru, id_atl, id_tor, numero, observacion, "
             "mejor_marca, marca) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {e.key, e.id, e.tournament, QString::number(++bib), e.remark, e.mark,
              e.mark.isNull() ? QVariant() : QVariant("0")});
    }
    // Each cell as it reads: "~" for a Null, "#" before a number, the keys and the race by
    // short names.
    const QHash<QString, QString> names{
        {R, "R"}, {men, "men"}, {women, "women"}, {seniors, "seniors"}, {"42 kms Marathon", "42k"}};
    // Only a cell whose whole text is in names is shortened; any other text stands as it is. The
    // "#" separates types: the age reads "#36", while a mark stored as the text "0" stays "0".
    const auto shown = [&] {
        QStringList lines;
        const platform::Recordset& rs = rows.recordset();
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QStringList cells;
            for (int f = 0; f < rs.fieldCount(); ++f) {
                const QVariant v = rs.valueAt(r, f);
                cells << (v.isNull() ? QString("~")
                          : v.typeId() == QMetaType::QString
                              ? names.value(v.toString(), v.toString())
                              : "#" + v.toString());
            }
            lines << cells.join(u'|');
        }
        return lines;
    };
    GridRequest r = request("M-35-39", "M", "42 kms Marathon", "Electronico");
    // request fills in T, so the tournament has to be replaced before the first load.
    r.event.tournament = R;
    r.roadRaceTournament = true;
    // Both ends of a band belong to it: K3 at 35 and K2 at 39 are in "M-35-39", K4 at 40 is not.
    // K10 has no age and shows only in "M-General". Rows with a usable mark come first, and K1 and
    // K4, tied at 2.15.30, keep their rowid order. Empty, "0", codes and Null all count as no mark
    // and follow in rowid order, K5 to K9.
    const std::pair<const char*, QStringList> categories[] = {
        {"M-35-39",
         {"R|men|K1|K1|101|NK1|01|02|1990|#36|~|~|~|~|2.15.30|0|M|42k|Electronico|General|#1",
          "R|men|K2|K2|102|NK2|01|02|1987|#39|~|~|~|~|75.30.12|0|M|42k|Electronico|General|#2",
          "R|men|K3|K3|103|NK3|01|02|1991|#35|~|~|~|~|8130|0|M|42k|Electronico|General|#3",
          "R|men|K5|K5|105|NK5|01|02|1989|#37|~|~|~|~||0|M|42k|Electronico|General|#5",
          "R|men|K6|K6|106|NK6|01|02|1988|#38|~|~|~|~|0|0|M|42k|Electronico|General|#6",
          "R|men|K7|K7|107|NK7|01|02|1990|#36|~|~|~|~|DNF|0|M|42k|Electronico|General|#7",
          "R|men|K8|K8|108|NK8|01|02|1988|#38|~|~|~|~|DQ|0|m|42k|Electronico|General|#8",
          "R|seniors|K9|K9|109|NK9|01|02|1989|#37|~|~|~|~|~|~|M|42k|Electronico|General|#9"}},
        {"F-40-44",
         {"R|women|W1|W1|114|NW1|01|02|1984|#42|~|~|~|~|2.40.10|0|F|42k|Electronico|General|#14",
          "R|women|W3|W3|116|NW3|01|02|1986|#40|~|~|~|~|2.41.00|0|F|42k|Electronico|General|#16",
          "R|women|W2|W2|115|NW2|01|02|1982|#44|~|~|~|~|9400|0|F|42k|Electronico|General|#15"}},
        {"M-General",
         {"R|men|K1|K1|101|NK1|01|02|1990|#36|~|~|~|~|2.15.30|0|M|42k|Electronico|General|#1",
          "R|men|K4|K4|104|NK4|01|02|1986|#40|~|~|~|~|2.15.30|0|M|42k|Electronico|General|#4",
          "R|men|K10|K10|110|NK10|01|02|19x0|~|~|~|~|~|2.20.00|0|M|42k|Electronico|General|#10",
          "R|men|K2|K2|102|NK2|01|02|1987|#39|~|~|~|~|75.30.12|0|M|42k|Electronico|General|#2",
          "R|men|K3|K3|103|NK3|01|02|1991|#35|~|~|~|~|8130|0|M|42k|Electronico|General|#3",
          "R|men|K5|K5|105|NK5|01|02|1989|#37|~|~|~|~||0|M|42k|Electronico|General|#5",
          "R|men|K6|K6|106|NK6|01|02|1988|#38|~|~|~|~|0|0|M|42k|Electronico|General|#6",
          "R|men|K7|K7|107|NK7|01|02|1990|#36|~|~|~|~|DNF|0|M|42k|Electronico|General|#7",
          "R|men|K8|K8|108|NK8|01|02|1988|#38|~|~|~|~|DQ|0|m|42k|Electronico|General|#8",
          "R|seniors|K9|K9|109|NK9|01|02|1989|#37|~|~|~|~|~|~|M|42k|Electronico|General|#9"}},
        {"M-Especial",
         {"R|men|K11|K11|111|NK11|01|02|1985|#41|~|~|~|~|2.30.00|0|M|42k|Electronico|Espe|#11"}},
        {"F-Unica",
         {"R|women|W4|W4|117|NW4|01|02|1981|#45|~|~|~|~|2.35.00|0|F|42k|Electronico|General|#17",
          "R|women|W1|W1|114|NW1|01|02|1984|#42|~|~|~|~|2.40.10|0|F|42k|Electronico|General|#14",
          "R|women|W3|W3|116|NW3|01|02|1986|#40|~|~|~|~|2.41.00|0|F|42k|Electronico|General|#16",
          "R|women|W2|W2|115|NW2|01|02|1982|#44|~|~|~|~|9400|0|F|42k|Electronico|General|#15"}},
        {"M-60>", {}},
    };
    for (const auto& [category, lines] : categories) {
        r.event.category = category;
        // The category's first letter is the sex: "F-40-44" gives "F". It must change along with
        // the category, as the request was made for men.
        r.event.sex = QString(QChar::fromLatin1(category[0]));
        // The fresh load comes first and leaves the rows that the second pass filters again. Both
        // must give the same cells, not just the same athletes.
        for (const bool reuse : {false, true}) {
            ASSERT_TRUE(load(r, reuse));
            EXPECT_EQ(shown(), lines) << category << (reuse ? " reused" : "");
        }
    }
}

TEST_F(EntriesGridTest, FinalDateDistanceAndTitle)
{
    const QString k = T + "-Mayores-M-100-Electronico";
    exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, fecha, hora) VALUES "
         "(?, '02/03/2026', '10:30'), (?, '01/03/2026', '')",
         {k + "-Final_A", k + "-Serie_1"});
    // The key is passed without a round and the final's is looked up: k finds the row k +
    // "-Final_A", not the heat of the day before. With "-Serie_1" already in the key, no such row
    // exists.
    EXPECT_EQ(finalDateTime("VELOCIDAD", k), (EventDateTime{"02/03/2026", "10:30"}));
    EXPECT_EQ(finalDateTime("VELOCIDAD", k + "-Serie_1"), std::nullopt) << "no final there";
    // A combined event type gives no final date.
    EXPECT_EQ(finalDateTime("Combinada", k), std::nullopt);

    const QString walk = T + "-Mayores-M-Marcha-Final_A";
    exec("INSERT INTO marcha (id_pru, distancia, pista_calle) VALUES (?, '5000', 'C')", {walk});
    exec("INSERT INTO prueba_de_calle (id_pru) VALUES (?)",
         {T + "-Mayores-M-Pruebas Calle-Final_A"});
    const auto stored = storedEventDistance("Marcha", walk);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->distancia.toString(), "5000");
    EXPECT_EQ(stored->pistaCalle.toString(), "C");
    const auto road = storedEventDistance("Pruebas Calle", T + "-Mayores-M-Pruebas Calle-Final_A");
    // A row that exists without a distance is still a result, holding a Null distance. That
    // differs from nullopt, which the checks below expect for an event of another kind and for a
    // key with no row.
    ASSERT_TRUE(road);
    EXPECT_TRUE(road->distancia.isNull());
    EXPECT_EQ(storedEventDistance("Marcha 20 km", walk), std::nullopt) << "not a distance event";
    EXPECT_EQ(storedEventDistance("Marcha", walk + "x"), std::nullopt);

    // Two kinds of absence differ in the title: nullopt adds nothing, while a Null distance still
    // adds its dash, as in " U18-M-Marcha-". Only a capital "M" gives "M"; an empty sex and a
    // small "m" both read "F". The title starts with a space and leaves out the tournament.
    const struct {
        EventSelection selection;
        std::optional<QVariant> distance;
        const char* title;
    } titles[] = {
        {{T, "U18", "M", "100", "Electronico", true}, std::nullopt, " U18-M-100-Electronico"},
        {{T, "U18", "", "Largo", "", false}, std::nullopt, " U18-F-Largo"},
        {{T, "U18", "m", "Marcha", "", false}, QVariant("5000"), " U18-F-Marcha-5000"},
        {{T, "U18", "M", "Marcha", "", false}, QVariant(), " U18-M-Marcha-"},
    };
    for (const auto& t : titles)
        EXPECT_EQ(entriesTitle(t.selection, t.distance), t.title) << t.title;
}

TEST(AthleteAge, StartYearMinusAFourDigitBirthYear)
{
    // Only the years are subtracted: 2026 - 2010 = 16, with no regard to day or month. The start
    // date may have one-digit days and months, but the birth year must be exactly four digits, so
    // "90" gives no age instead of 1936, and an empty start gives none either.
    const struct {
        const char* start;
        const char* year;
        std::optional<int> age;
    } cases[] = {
        {"01/03/2026", "1990", 36},         {"1/3/2026", "2010", 16},
        {"01/03/2026", "90", std::nullopt}, {"01/03/2026", "", std::nullopt},
        {"01/03/2026", "0", std::nullopt},  {"01/03/2026", "19x0", std::nullopt},
        {"", "1990", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(athleteAge(c.start, c.year), c.age) << c.start << " " << c.year;
}
