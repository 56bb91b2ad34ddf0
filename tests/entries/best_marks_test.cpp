// The best declared and obtained marks of an athlete or relay team: by value, in the
// year window of the clock, by timing, wind and implement weight.
#include "EntriesFixture.h"
#include "entries/BestMarks.h"

namespace entries {
// GoogleTest finds printers by argument-dependent lookup, so both overloads must stay in the
// namespace of the types they print. Without them a failed comparison would not show the mark and
// its tooltip as text.
void PrintTo(const FoundMark& m, std::ostream* os)
{
    *os << '{' << m.mark.toStdString() << ", " << m.toolTip.toStdString() << '}';
}
void PrintTo(const MarkProposal& p, std::ostream* os)
{
    *os << '{' << p.text.toStdString() << ", " << p.toolTip.toStdString() << '}';
}
} // namespace entries

using namespace entries;
using testing_support::T;
using testing_support::T2;

namespace {

// The year is what matters in these two ids: the 2025 tournament is expected inside the window and
// the 2024 one outside it.
const QString T3 = "ARG-MZA-10/05/2025-12/05/2025-Nacional-Club";
const QString OLD = "ARG-SFE-10/05/2024-12/05/2024-Nacional-Club";
const QString TIP = "CBA 01/03/2026 - 01/03/2026";
// Must agree with the lugar, inicio and fin that SetUp stores for T3, since the tooltip is put
// together from them: MZA, 10/05/2025 and 12/05/2025.
const QString TIP3 = "MZA 10/05/2025 - 12/05/2025";

// One stored entry with its event row.
struct Stored {
    const char* table; // event table; the entry table is its name + "_tor_atl"
    const char* nombre;
    // A nullptr leaves the column out of the INSERT, which is not the same as storing an empty
    // text.
    const char* crono;
    // Not used for combined events, whose branch in store writes no event row.
    const char* fecha;
    // An empty string is still written, so a race with "" has a wind column without a reading,
    // while nullptr leaves the column alone.
    const char* condition; // viento (flat races) or peso (throws); nullptr for none
    QString tournament;
    // For a relay, the members' ids joined by commas in the order of their legs; "A2,A1,A4,A3"
    // fills id_atl_1 to id_atl_4.
    const char* athlete;
    // Goes to mejor_marca, while obtained goes to marca.
    const char* declared;
    const char* obtained;
};

struct Case {
    const char* what;
    BestMarkQuery query;
    // Stored in this order, which decides between equal marks: the first 13.90 of the triple jump
    // wins.
    std::vector<Stored> rows;
    // A default FoundMark, written {} in the table, expects that no mark is found.
    FoundMark declared;
    FoundMark obtained;
};

class BestMarksTest : public testing_support::EntriesTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the INSERT below needs its database open.
        EntriesTest::SetUp();
        exec("INSERT INTO torneo (id_tor, nombre, lugar, inicio, fin, Automatico) VALUES "
             "(?, 'Gran Premio', 'MZA', '10/05/2025', '12/05/2025', 'X'), "
             "(?, 'Viejo', 'SFE', '10/05/2024', '12/05/2024', 'X')",
             {T3, OLD});
    }

    // Writes each row as an event plus its entry, joined by a made-up id_pru. Combined events get
    // an entry only, and relays spread their members over five columns.
    void store(const std::vector<Stored>& rows)
    {
        int n = 0;
        for (const Stored& s : rows) {
            const QString events = QString::fromLatin1(s.table);
            // The counter restarts at 1 on every call, so a second call for the same tournament
            // repeats keys such as "...-evento-1". The table test calls clearAll first for that
            // reason.
            const QString key = s.tournament + QStringLiteral("-evento-%1").arg(++n);
            // Only looked at when the row has a condition, so the "viento" fallback does no harm
            // to jumps or relays.
            const QString conditionColumn =
                events == QLatin1String("lanzamiento") ? "peso" : "viento";
            // A combined event keeps its name in the entry row itself, so that single INSERT
            // carries both the name and the marks.
            if (events == QLatin1String("combinadas")) {
                exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre, mejor_marca, "
                     "marca) VALUES (?, ?, ?, ?, ?, ?)",
                     {key, s.athlete, s.tournament, s.nombre, s.declared, s.obtained});
                continue;
            }
            // The optional columns, their placeholders and the bound values must grow together and
            // in one order: crono, then the condition. A jump gives (id_pru, nombre, fecha) with
            // three values; a 100 with wind gives (id_pru, nombre, fecha, crono, viento) with
            // five.
            exec(QStringLiteral("INSERT INTO %1 (id_pru, nombre, fecha%2%3) VALUES (?, ?, ?%4%5)")
                     .arg(events, s.crono ? ", crono" : "",
                          s.condition ? ", " + conditionColumn : QString(), s.crono ? ", ?" : "",
                          s.condition ? ", ?" : ""),
                 QVariantList{key, s.nombre, s.fecha} +
                     (s.crono ? QVariantList{s.crono} : QVariantList{}) +
                     (s.condition ? QVariantList{s.condition} : QVariantList{}));
            if (events == QLatin1String("posta")) {
                // value(i) yields an empty string past the end of the list, so a team of four
                // needs no special case for id_atl_5.
                const QStringList members = QString::fromLatin1(s.athlete).split(u',');
                exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
                     "id_atl_4, id_atl_5, mejor_marca, marca) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {key, s.tournament, members.value(0), members.value(1), members.value(2),
                      members.value(3), members.value(4), s.declared, s.obtained});
            } else {
                exec(QStringLiteral("INSERT INTO %1_tor_atl (id_pru, id_atl, id_tor, mejor_marca, "
                                    "marca) VALUES (?, ?, ?, ?, ?)")
                         .arg(events),
                     {key, s.athlete, s.tournament, s.declared, s.obtained});
            }
        }
    }

    // All cases of the table test share one database, so the marks of one case would otherwise
    // compete in the next. The tournaments stay, as SetUp stores them once per test.
    static void clearAll()
    {
        for (const char* table : {"velocidad_medio_fondo_fondo", "salto", "lanzamiento", "posta",
                                  "marcha", "Campo_a_Traves"}) {
            exec(QStringLiteral("DELETE FROM %1").arg(table));
            exec(QStringLiteral("DELETE FROM %1_tor_atl").arg(table));
        }
        // Stands apart from the loop because store puts no event rows in for combined events.
        exec("DELETE FROM combinadas_tor_atl");
    }
};

// Builds a query for the athlete A1 with no relay members. The sex "F" counts in the throws: with
// Mayores it makes 4.000 Kgs the implement a declared shot mark needs.
BestMarkQuery athlete(const char* event, const char* timing = "", const char* category = "Mayores")
{
    return {event, timing, category, "F", "A1", {}};
}

} // namespace

TEST_F(BestMarksTest, BestDeclaredAndObtainedMarksByEventType)
{
    const char* E = "Electronico";
    // In the first case 9.50 is too old, 9.1 is hand timed, 9.80 has a wind of +2.1, 9.70 has no
    // wind reading and 9.00 is A2's, which leaves 9.98 as the declared mark. The wind does not bar
    // an obtained mark, so 9.85 wins there. In the relay case the 44.00 team has A5 among its
    // first four, and A4 in fifth place does not make it the team asked for.
    const Case cases[] = {
        {"flat race: by value, timing, year window, wind of the declared mark",
         athlete("100", E),
         {{"velocidad_medio_fondo_fondo", "100", E, "02/03/2026", "+1.5", T, "A1", "10.05",
           "10.11"},
          {"velocidad_medio_fondo_fondo", "100", E, "10/05/2025", "-0.3", T3, "A1", "9.98", ""},
          {"velocidad_medio_fondo_fondo", "100", E, "10/05/2024", "+0.5", OLD, "A1", "9.50",
           "9.40"},
          {"velocidad_medio_fondo_fondo", "100", "Manual", "02/03/2026", "+0.5", T, "A1", "9.1",
           "9.0"},
          {"velocidad_medio_fondo_fondo", "100", E, "02/03/2026", "+2.1", T, "A1", "9.80", "9.85"},
          {"velocidad_medio_fondo_fondo", "100", E, "02/03/2026", "", T, "A1", "9.70", "DNF"},
          {"velocidad_medio_fondo_fondo", "100", E, "02/03/2026", "+2.0", T, "A2", "9.00", "9.00"}},
         {"9.98", TIP3},
         {"9.85", TIP}},
        {"flat race without a wind rule",
         athlete("400", E),
         {{"velocidad_medio_fondo_fondo", "400", E, "02/03/2026", "+3.0", T, "A1", "48.50",
           "0.00"}},
         {"48.50", TIP},
         {}},
        {"jumps: higher is better, the first stored of equal marks",
         athlete("Triple"),
         {{"salto", "Triple", nullptr, "02/03/2026", nullptr, T, "A1", "9.95", "X"},
          {"salto", "Triple", nullptr, "02/03/2026", nullptr, T, "A1", "13.90", ""},
          {"salto", "Triple", nullptr, "10/05/2025", nullptr, T3, "A1", "13.90", ""}},
         {"13.90", TIP},
         {}},
        {"throws: the category's implement for the declared mark only",
         athlete("Bala"),
         {{"lanzamiento", "Bala", nullptr, "02/03/2026", "3.000 Kgs", T, "A1", "15.00", "15.50"},
          {"lanzamiento", "Bala", nullptr, "10/05/2025", "4.000 Kgs", T3, "A1", "14.20", "13.00"}},
         {"14.20", TIP3 + ") Peso  4.000 Kgs"},
         {"15.50", "MARCA OBETENIDA EN " + TIP + ") Peso  3.000 Kgs"}},
        {"throws the weight table does not cover: any implement",
         athlete("Pelota de Beisbol", "", "U12"),
         {{"lanzamiento", "Pelota de Beisbol", nullptr, "02/03/2026", "0.150 Kgs", T, "A1", "50.00",
           ""}},
         {"50.00", TIP + ") Peso  0.150 Kgs"},
         {}},
        {"relay: the same four members in any order, members 5 to 8 ignored",
         {"Posta 4x100", E, "Mayores", "F", "", {"A1", "A2", "A3", "A4"}},
         {{"posta", "Posta 4x100", E, "02/03/2026", nullptr, T, "A2,A1,A4,A3", "45.00", ""},
          {"posta", "Posta 4x100", E, "02/03/2026", nullptr, T, "A1,A2,A3,A5,A4", "44.00",
           "43.00"}},
         {"45.00", TIP},
         {}},
        {"combined event: the year window on the tournament's first day",
         athlete("Heptathlon"),
         {{"combinadas", "Heptathlon", nullptr, nullptr, nullptr, T, "A1", "5000", "5100"},
          {"combinadas", "Heptathlon", nullptr, nullptr, nullptr, OLD, "A1", "6000", "6100"}},
         {"5000", TIP},
         {"5100", TIP}},
        {"combined event: its own marks read as plain numbers, a festival's seed that its "
         "sheet's first sub-event gave included",
         athlete("Festithlon", "", "U14"),
         {{"combinadas", "Festithlon", nullptr, nullptr, nullptr, T, "A1", "11.20", ""},
          {"combinadas", "Pentathlon", nullptr, nullptr, nullptr, T, "A1", "2500", "2600"}},
         {"11.20", TIP},
         {}},
        {"the seed box's starting text: no declared seed, but a result of its value",
         athlete("1-Triathlon", "", "U14"),
         {{"combinadas", "1-Triathlon", nullptr, nullptr, nullptr, T, "A1", "9999", "1700"},
          {"combinadas", "1-Triathlon", nullptr, nullptr, nullptr, T, "A1", "1600", "9999"}},
         {"1600", TIP},
         {"9999", TIP}},
        {"an hour race: a sprint box's nines are no declared distance, a real one is",
         athlete("1 Hora", E),
         {{"velocidad_medio_fondo_fondo", "1 Hora", E, "02/03/2026", nullptr, T, "A1", "99.99", ""},
          {"velocidad_medio_fondo_fondo", "1 Hora", E, "02/03/2026", nullptr, T, "A1", "99.9", ""},
          {"velocidad_medio_fondo_fondo", "1 Hora", E, "02/03/2026", nullptr, T, "A1", "18.500",
           ""}},
         {"18.500", TIP},
         {}},
        {"an hour race whose only declared seed is a sprint box's nines: none",
         athlete("Marcha 1 Hora", E),
         {{"marcha", "Marcha 1 Hora", E, "02/03/2026", nullptr, T, "A1", "99.99", ""}},
         {},
         {}},
        {"course race: times of minutes by value, as the event reads its groups",
         athlete("Campo a Traves 4 Km", E),
         {{"Campo_a_Traves", "Campo a Traves 4 Km", E, "02/03/2026", nullptr, T, "A1", "12.30",
           "00.12.30"},
          {"Campo_a_Traves", "Campo a Traves 4 Km", E, "02/03/2026", nullptr, T, "A1", "9.59",
           "00.12.29.9"}},
         {"9.59", TIP},
         {"00.12.29.9", TIP}},
    };
    for (const Case& c : cases) {
        // Must come before store, which numbers its keys from 1 again.
        clearAll();
        store(c.rows);
        const BestMarks marks = Bus_Mej_Mar(c.query);
        // Tells that the event type was known and looked up, and holds even where neither mark is
        // found, as in the hour race walk with 99.99 alone.
        EXPECT_TRUE(marks.searched) << c.what;
        EXPECT_EQ(marks.declared, c.declared) << c.what;
        EXPECT_EQ(marks.obtained, c.obtained) << c.what;
    }
}

// Feeds Rut_Com_Res with marks made by hand, so the choice between the two is tested apart from
// the database search. The tooltip has to come from the same mark as the text.
TEST_F(BestMarksTest, ProposalPrefersAnObtainedMarkWithAValue)
{
    const struct {
        FoundMark declared;
        FoundMark obtained;
        // nullopt stands for no proposal. An obtained "0" falls back to the declared 10.50, and
        // "0" on both sides proposes nothing.
        std::optional<MarkProposal> proposal;
    } cases[] = {
        {{"10.50", "d"}, {"10.40", "o"}, MarkProposal{"10.40", "o"}},
        {{"10.50", "d"}, {"0", "o"}, MarkProposal{"10.50", "d"}},
        {{"0", "d"}, {"0", "o"}, std::nullopt},
    };
    for (const auto& c : cases) {
        BestMarks marks;
        // Set by hand as the lookup would for a known event type; the check after the loop covers
        // the result of an event that was not searched.
        marks.searched = true;
        marks.declared = c.declared;
        marks.obtained = c.obtained;
        EXPECT_EQ(Rut_Com_Res(marks), c.proposal);
    }
    // An event of no known type looks nothing up.
    const BestMarks none = Bus_Mej_Mar(athlete("Evento Raro"));
    EXPECT_FALSE(none.searched);
    EXPECT_EQ(Rut_Com_Res(none), std::nullopt);
}

// The weight depends on all three inputs, and the event name is not matched by a mere prefix:
// "Martillo Adaptado" has no weight, while "Heptathlon-Jabalina" has the javelin's.
TEST_F(BestMarksTest, ImplementWeightsByEventCategoryAndSex)
{
    const struct {
        const char* event;
        const char* category;
        const char* sex;
        // Empty means the table gives no weight. The throws case for "Pelota de Beisbol" shows the
        // effect: the declared mark is then accepted with whatever implement it was made.
        std::optional<QString> weight;
    } cases[] = {
        {"Martillo", "U18", "M", "3.000 Kgs"}, {"Martillo", "U20", "M", "6.000 Kgs"},
        {"Bala", "U23", "M", "7.260 Kgs"},     {"Bala", "U20", "F", "4.000 Kgs"},
        {"Disco", "U16", "F", "0.750 Kgs"},    {"Jabalina", "U18", "M", "0.500 Kgs"},
        {"Jabalina", "U16", "M", "0.600 Kgs"}, {"Heptathlon-Jabalina", "U20", "F", "0.600 Kgs"},
        {"Martillo Adaptado", "U18", "M", {}}, {"Bala", "U12", "M", {}},
        {"Bala", "mayores", "M", {}},          {"Bala", "35-39", "F", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(implementWeight(c.event, c.category, c.sex), c.weight)
            << c.event << " " << c.category << " " << c.sex;
}

// The other tests depend on the fixture's clock, so this one works out its dates from today and
// keeps holding in later years.
TEST_F(BestMarksTest, YearWindowFollowsTheRealClock)
{
    platform::seams::install(std::unique_ptr<platform::Clock>()); // the real one
    const int year = QDate::currentDate().year();
    const auto date = [](int y) { return QStringLiteral("01/01/%1").arg(y).toUtf8(); };
    // These arrays need names: Stored keeps bare pointers, and the bytes of a temporary would be
    // gone before store reads them.
    const QByteArray lastYear = date(year - 1);
    const QByteArray tooOld = date(year - 2);
    // Both jumps belong to the same tournament, so only the event's own date separates them. The
    // better 6.90 is two years back and must lose to 6.10. The first of January checks that last
    // year counts from its first day, not just twelve months back.
    store({{"salto", "Largo", nullptr, lastYear.constData(), nullptr, T, "A1", "6.10", ""},
           {"salto", "Largo", nullptr, tooOld.constData(), nullptr, T, "A1", "6.90", ""}});
    EXPECT_EQ(Bus_Mej_Mar(athlete("Largo")).declared.mark, "6.10");
}
