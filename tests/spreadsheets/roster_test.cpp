// The tournament roster: who is entered in a tournament, each athlete once, in the order
// of the tournament's team level.
#include "spreadsheets/TournamentRoster.h"
#include "tournaments/TournamentFixture.h"

using spreadsheets::RosterOrder;

namespace {

// The two keys differ only in their second part, "CBA" against "ROS", so a search by anything less
// than the whole key could mix the two tournaments.
const QString T = QStringLiteral("ARG-CBA-01/03/2026-03/03/2026-Nacional-Club");
const QString T2 = QStringLiteral("ARG-ROS-01/03/2026-03/03/2026-Nacional-Club");

// The helpers write athletes, single entries and relay teams straight into the tables, and the
// tests then ask for the roster at three levels: the distinct keys, the athletes behind them in a
// given order, and the SQL select that yields the keys. Both tournaments exist before each test,
// so entries in the second can show that nothing leaks into the first. An empty roster and a
// failed one are kept apart throughout: the first is a present but empty value, the second is no
// value plus an error text.
class RosterTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        insertTournament(T, "Copa Provincial", "Nacional", "01/03/2026");
        insertTournament(T2, "Trofeo", "Nacional", "01/03/2026");
    }

    // The birth date, country and photo are the same for everyone, so they cannot influence an
    // order. The document number is what follows the first dash of the key: "ARG-1" gives "1".
    static void athlete(const QString& key, const QString& name, const QString& sex,
                        const QString& club, const QString& aso, const QString& fedPro,
                        const QString& fedNac)
    {
        exec("INSERT INTO atleta (id_atl, nombre, sexo, Club, asociacion, federacionpro, "
             "federacionnac, Dia, Mes, \"Año\", pais, foto, Num_dni) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, '05', '11', '1990', 'ARG', 'x.jpg', ?)",
             {key, name, sex, club, aso, fedPro, fedNac, key.section(u'-', 1)});
    }
    static void enter(const QString& table, const QString& key, const QString& tournament = T)
    {
        // A table name cannot be bound as a parameter, so it is put into the text, while the
        // values are bound. The event key includes table and athlete, which keeps the entries of
        // one athlete in several tables distinct.
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor) VALUES (?, ?, ?)").arg(table),
             {tournament + "-" + table + "-" + key, key, tournament});
    }
    // A relay team of `tournament` with `members` in slots 1 onward (empty: unfilled).
    static void relay(const QString& name, const QStringList& members,
                      const QString& tournament = T)
    {
        // The two keys come first and eight slots follow, which matches the ten placeholders of
        // the statement.
        QVariantList values{tournament + "-Posta-" + name, tournament};
        // Slots beyond the list and empty strings both become NULL. A team given as "ARG-4", six
        // empty names and "ARG-5" fills slots 1 and 8 only.
        for (int m = 0; m < 8; ++m)
            values << (m < members.size() && !members[m].isEmpty() ? QVariant(members[m])
                                                                   : QVariant());
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, "
             "id_atl_4, id_atl_5, id_atl_6, id_atl_7, id_atl_8) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             values);
    }
    static QStringList names(RosterOrder order, const QString& tournament = T)
    {
        QString error;
        // A failed lookup is reported here with its reason, and the loop then runs over an empty
        // roster. Without this check a failure would pass wherever an empty list is expected.
        const auto roster = spreadsheets::tournamentRoster(tournament, order, &error);
        EXPECT_TRUE(roster) << error.toStdString();
        QStringList out;
        for (const spreadsheets::RosterAthlete& a : roster.value_or(decltype(roster)::value_type()))
            out << a.nombre;
        return out;
    }
};

} // namespace

TEST_F(RosterTest, EveryEnteredAthleteOnceRelayMembersIncluded)
{
    athlete("ARG-1", "Ana Perez", "F", "CLA", "ASA", "FPA", "ARG");
    athlete("ARG-2", "Berta Gomez", "F", "CLA", "ASA", "FPA", "ARG");
    athlete("ARG-3", "Carla Diaz", "F", "CLA", "ASA", "FPA", "ARG");
    athlete("ARG-4", "Dora Ruiz", "F", "CLA", "ASA", "FPA", "ARG");
    athlete("ARG-5", "Eva Sosa", "F", "CLA", "ASA", "FPA", "ARG");
    // Ana: long jump, 100 and member 3 of a team, once with her key in other letters.
    enter("salto_tor_atl", "ARG-1");
    enter("velocidad_medio_fondo_fondo_tor_atl", "ARG-1");
    // "SIN-9" has no row among the athletes, and "arg-1" must count as the "ARG-1" already
    // entered.
    relay("A", {"ARG-2", "SIN-9", "arg-1", "ARG-4"});
    // Eva runs only as the eighth member; Carla is entered in another tournament only.
    relay("B", {"ARG-4", "", "", "", "", "", "", "ARG-5"});
    enter("Campo_a_Traves_tor_atl", "ARG-3", T2);
    enter("combinadas_tor_atl", "ARG-4");

    // Tables in their order (cross-country ... combined ... road), then members 1 to 8; a
    // key without an athlete stays among the keys.
    QString error;
    // The jump and the 100 give ARG-1 once and the combined event gives ARG-4. The relays are then
    // read slot by slot: ARG-2 from slot 1, SIN-9 from slot 2, ARG-5 from slot 8. Repeats keep
    // their first position and spelling, so "arg-1" adds nothing.
    EXPECT_EQ(spreadsheets::rosterKeys(T, &error),
              QStringList({"ARG-1", "ARG-4", "ARG-2", "SIN-9", "ARG-5"}))
        << error.toStdString();
    // SIN-9 was among the keys but is gone here, since the roster holds only keys that have an
    // athlete.
    EXPECT_EQ(names(RosterOrder::Name),
              QStringList({"Ana Perez", "Berta Gomez", "Dora Ruiz", "Eva Sosa"}));
    EXPECT_EQ(names(RosterOrder::Name, T2), QStringList({"Carla Diaz"}));

    const auto roster = spreadsheets::tournamentRoster(T, RosterOrder::Name);
    // Ends the test before front() could be called on an empty roster.
    ASSERT_TRUE(roster && !roster->empty());
    // The values are given by position: key, name, sex, four team codes from club to national
    // federation, day, month, year, country, photo and document number. Reordering the fields of
    // the type means reordering them here.
    const spreadsheets::RosterAthlete ana{"ARG-1", "Ana Perez", "F",  "CLA", "ASA",
                                          "FPA",   "ARG",       "05", "11",  "1990",
                                          "ARG",   "x.jpg",     "1"};
    EXPECT_EQ(roster->front(), ana);

    // The key select serves another statement: one row per entry holding the key.
    const platform::SqlCondition keys = spreadsheets::rosterKeySelect(T);
    // Three single entries, four members of team A and two of team B make nine. Repeats are
    // counted and unfilled slots are not; the entry in the other tournament stays out.
    EXPECT_EQ(value("SELECT count(*) FROM (" + keys.sql + ")", keys.params).toInt(), 9);
}

TEST_F(RosterTest, NoEntriesNoKeyOrAnUnreadableTableGiveNoRoster)
{
    athlete("ARG-1", "Ana Perez", "F", "CLA", "ASA", "FPA", "ARG");
    enter("salto_tor_atl", "ARG-1", T2);
    // Comparing with an empty list passes only for a present, empty result; a failed lookup would
    // hold no value and differ.
    EXPECT_EQ(spreadsheets::rosterKeys(T), QStringList());
    EXPECT_EQ(names(RosterOrder::TeamLevel), QStringList());
    // An entry without a tournament key is nobody's: the empty key finds nothing.
    enter("salto_tor_atl", "ARG-1", "");
    // The row just inserted does have an empty tournament key, so a plain comparison would find
    // it. The lookup must still succeed and return nothing.
    EXPECT_EQ(spreadsheets::rosterKeys(""), QStringList());
    EXPECT_EQ(names(RosterOrder::Name, ""), QStringList());
    // The select keeps the same rule and stays a valid statement, so it can be nested in another
    // one even for an empty key.
    const platform::SqlCondition none = spreadsheets::rosterKeySelect("");
    EXPECT_EQ(value("SELECT count(*) FROM (" + none.sql + ")", none.params).toInt(), 0);

    // The athlete's entry is in the jumps table, which is still there. One unreadable table is
    // enough to fail the whole lookup, rather than give a roster that lacks people unnoticed.
    exec("DROP TABLE marcha_tor_atl");
    QString error;
    EXPECT_FALSE(spreadsheets::rosterKeys(T2, &error));
    EXPECT_TRUE(error.contains("marcha_tor_atl")) << error.toStdString();
    // Emptied so that the last check proves tournamentRoster sets the error itself.
    error.clear();
    EXPECT_FALSE(spreadsheets::tournamentRoster(T2, RosterOrder::Name, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(RosterTest, TeamLevelOrdersByItsCodeThenSexThenName)
{
    // Codes chosen so that each level gives another order.
    athlete("ARG-1", "Zulema Paz", "F", "AAA", "ZZZ", "MMM", "BBB");
    athlete("ARG-2", "Yago Rey", "M", "AAA", "AAA", "ZZZ", "AAA");
    athlete("ARG-3", "Ángel Ruiz", "M", "ZZZ", "MMM", "AAA", "AAA");
    athlete("ARG-4", "Beatriz Gil", "F", "AAA", "ZZZ", "MMM", "CCC");
    // All four go into one table in key order, Zulema, Yago, Ángel, Beatriz, which is none of the
    // orders expected below.
    for (const QString key : {"ARG-1", "ARG-2", "ARG-3", "ARG-4"})
        enter("lanzamiento_tor_atl", key);

    // With "Club", code AAA holds Beatriz, Zulema and Yago, women first and then by name, and
    // Ángel follows with ZZZ. With the national federation, Ángel and Yago share AAA, then come
    // BBB and CCC. "CLUB" shows that letter case is ignored, while "Asociacion" without its accent
    // is not taken for the association level. Ángel leads the name order although a comparison by
    // character code would put "Á" after "Z".
    const struct {
        QString stored;
        QStringList names;
    } cases[] = {
        {"Club", {"Beatriz Gil", "Zulema Paz", "Yago Rey", "Ángel Ruiz"}},
        {"CLUB", {"Beatriz Gil", "Zulema Paz", "Yago Rey", "Ángel Ruiz"}},
        {"Asociación", {"Yago Rey", "Ángel Ruiz", "Beatriz Gil", "Zulema Paz"}},
        {"Federación Provincial", {"Ángel Ruiz", "Beatriz Gil", "Zulema Paz", "Yago Rey"}},
        {"Federación Nacional", {"Ángel Ruiz", "Yago Rey", "Zulema Paz", "Beatriz Gil"}},
        // Any other level, the design's "-" among them: names as a Spanish reader orders them.
        {"-", {"Ángel Ruiz", "Beatriz Gil", "Yago Rey", "Zulema Paz"}},
        {"Asociacion", {"Ángel Ruiz", "Beatriz Gil", "Yago Rey", "Zulema Paz"}},
    };
    for (const auto& c : cases) {
        // Only the stored level changes between cases, so the new order shows that it is read from
        // the tournament's row at each call.
        exec("UPDATE torneo SET tipo_equipo = ? WHERE id_tor = ?", {c.stored, T});
        EXPECT_EQ(names(RosterOrder::TeamLevel), c.names) << c.stored.toStdString();
        // Ordering by name must give the same list whatever level is stored.
        EXPECT_EQ(names(RosterOrder::Name),
                  QStringList({"Ángel Ruiz", "Beatriz Gil", "Yago Rey", "Zulema Paz"}));
    }
}
