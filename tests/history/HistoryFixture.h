/*
 * Stores a small career for one athlete and gives tests the helpers to add rows, open the athletes
 * window and read record sets back as text. SetUp writes the tournaments, then for each result an
 * event row and an entry sharing one id_pru; the decathlon alone has an entry without an event
 * row. The helpers event, entry and relay build column maps for insert, which hands its statement
 * to exec, where a refused statement fails the test with the error text.
 */
#pragma once

// One athlete's results over every event type, as the program stores them: flat races in
// two years, hurdles, a jump, a throw, a decathlon whose tournament starts on 30/12, a
// relay where he ran fourth and one where he was the fifth (a reserve), and a hand-entered
// mark; another athlete's mark beside them. The clock of the tests says 2026.
#include "athletes/AthletesFixture.h"
#include "history/Register.h"
#include "platform/db/DataControl.h"

#include <QVariantMap>

namespace history_test {

// Must match the key the register shows for the athlete inserted as "ARG", "100": showAthlete
// compares the two, and entries reach the athlete through this text.
inline const QString kAthlete = QStringLiteral("ARG-100");
inline const QString kOther = QStringLiteral("ARG-200");

class HistoryTest : public athletes_test::AthletesTest {
protected:
    void SetUp() override
    {
        AthletesTest::SetUp();
        history::registerWindows();
        athletes_test::AthletesTest::insertAthlete("ARG", "100", "ANA PEREZ");
        athletes_test::AthletesTest::insertAthlete("ARG", "200", "BETO GOMEZ");
        tournament("T25", "01/05/2025", "CBA");
        tournament("T26", "08/02/2026", "ROS");
        // The decathlon's entry holds no date of its own, so this start is the date stored for it,
        // two days before the year changes.
        tournament("TC", "30/12/2025", "MZA");
        tournament("MAN-1", "01/01/2026", "SFE", "-"); // a hand-entered mark's own

        const QString flat = "velocidad_medio_fondo_fondo";
        event(flat, "T25-100-Final_A", "100", "03/05/2025",
              {{"viento", "+1.2"}, {"crono", "Electronico"}});
        entry(flat, "T25-100-Final_A", "T25", kAthlete, "10.52");
        event(flat, "T26-100-Final_A", "100", "10/02/2026",
              {{"viento", "-0.5"}, {"crono", "Electronico"}});
        // As text "9.98" sorts after "10.52", so the better mark comes out only when the two are
        // compared by value.
        entry(flat, "T26-100-Final_A", "T26", kAthlete, "9.98", {{"puesto", "1"}});
        entry(flat, "T26-100-Final_A", "T26", kOther, "10.00", {{"puesto", "2"}});
        event(flat, "T26-100-Serie_1", "100", "09/02/2026", {{"crono", "Electronico"}});
        entry(flat, "T26-100-Serie_1", "T26", kAthlete, "DNF");
        event(flat, "T25-400-Final_A", "400", "04/05/2025", {{"crono", "Manual"}});
        entry(flat, "T25-400-Final_A", "T25", kAthlete, "48.43");
        // The tournament key "MAN-1" holds a hyphen itself, so cutting "MAN-1-200" at its first
        // hyphen would give "MAN", which names no tournament here.
        event(flat, "MAN-1-200", "200", "01/01/2026", {{"crono", "Manual"}});
        entry(flat, "MAN-1-200", "MAN-1", kAthlete, "20.50", {{"observacion", "Manual"}});

        event("obstaculo", "T26-110 C/V-Final_A", "110 C/V", "10/02/2026",
              {{"viento", "+0.3"}, {"altura", "1.067"}, {"crono", "Electronico"}});
        entry("obstaculo", "T26-110 C/V-Final_A", "T26", kAthlete, "14.10");
        event("salto", "T26-Largo-Final_A", "Largo", "11/02/2026");
        // A jump's wind is stored with the athlete's entry, while the races above keep theirs in
        // the event row.
        entry("salto", "T26-Largo-Final_A", "T26", kAthlete, "7.45", {{"viento", "+1.9"}});
        event("lanzamiento", "T25-Bala-Final_A", "Bala", "03/05/2025", {{"peso", "7.260"}});
        entry("lanzamiento", "T25-Bala-Final_A", "T25", kAthlete, "15.20");
        entry("combinadas_tor_atl", "TC-Decathlon", "TC", kAthlete, "7234",
              {{"nombre", "Decathlon"}});
        event("posta", "T26-Posta 4x100-Final_A", "Posta 4x100", "12/02/2026",
              {{"crono", "Electronico"}});
        relay("T26-Posta 4x100-Final_A", 4, "39.80");
        event("posta", "T26-Posta 4x400-Final_A", "Posta 4x400", "12/02/2026",
              {{"crono", "Electronico"}});
        relay("T26-Posta 4x400-Final_A", 5, "3.05.10");

        athletes_test::execSql("INSERT INTO club (id_clu, nombre) VALUES ('C1', 'Club Uno')");
        // Covers three cases of a place: ROS has a description, CBA an empty one, and MZA and SFE
        // get no row here.
        athletes_test::execSql("INSERT INTO lugar (nombre, informacion) VALUES ('ROS', "
                               "'Rosario'), ('CBA', '')");
    }

    // ASSERT_TRUE leaves this function alone: after a refused statement the test is marked failed,
    // but the caller goes on with its next insert.
    static void exec(const QString& sql, const QVariantList& params = {})
    {
        QString error;
        ASSERT_TRUE(platform::execSql(sql, params, &error)) << error.toStdString();
    }
    static void tournament(const QString& key, const QString& start, const QString& place,
                           const QString& kind = "X")
    {
        // Start and end get the same date and each tournament the same name, so tests can tell
        // them apart by key, place or date but not by name.
        exec("INSERT INTO torneo (id_tor, nombre, lugar, inicio, fin, Automatico) VALUES "
             "(?, 'Copa', ?, ?, ?, ?)",
             {key, place, start, start, kind});
    }
    static void insert(const QString& table, const QVariantMap& values)
    {
        // One placeholder per column. QVariantMap keeps its keys sorted and gives keys() and
        // values() in the same order, so each value meets its own column: id_pru, nombre and fecha
        // become "fecha, id_pru, nombre" with "?, ?, ?". Table and column names go into the
        // statement as plain text, while the values are bound.
        QStringList marks;
        for (int i = 0; i < values.size(); ++i)
            marks << "?";
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, values.keys().join(", "), marks.join(", ")),
             values.values());
    }
    static void event(const QString& table, const QString& key, const QString& name,
                      const QString& date, QVariantMap extra = {})
    {
        // These three replace entries of the same name in `extra`, the reverse of entry(), where
        // `extra` wins. The map is taken by value, so the caller's copy stays as it was.
        extra.insert("id_pru", key);
        extra.insert("nombre", name);
        extra.insert("fecha", date);
        insert(table, extra);
    }
    // An entry with the team codes C1/A1/BA/ARG unless `extra` says otherwise.
    static void entry(const QString& eventTable, const QString& key, const QString& tournament,
                      const QString& athlete, const QString& mark, const QVariantMap& extra = {})
    {
        QVariantMap values{{"id_pru", key},         {"id_tor", tournament},   {"id_atl", athlete},
                           {"marca", mark},         {"Club", "C1"},           {"asociacion", "A1"},
                           {"federacionpro", "BA"}, {"federacionnac", "ARG"}, {"observacion", ""},
                           {"puesto", ""}};
        // Inserting an existing key replaces its value, so {"puesto", "1"} takes the place of the
        // empty default, and a new key such as "viento" adds a column.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            values.insert(it.key(), it.value());
        // Accepts either table name: "salto" becomes "salto_tor_atl", while "combinadas_tor_atl"
        // is used as it stands.
        insert(eventTable.endsWith("_tor_atl") ? eventTable : eventTable + "_tor_atl", values);
    }
    // A relay team of the tournament T26 with the athlete as member `member`.
    static void relay(const QString& key, int member, const QString& mark)
    {
        QVariantMap values{{"id_pru", key},    {"id_tor", "T26"},       {"Nombre", "ARG A"},
                           {"marca", mark},    {"Club", "C1"},          {"asociacion", "A1"},
                           {"puesto", "1"},    {"federacionpro", "BA"}, {"federacionnac", "ARG"},
                           {"observacion", ""}};
        // Fills all eight member columns. With member 4, id_atl_4 is ARG-100 and the others are
        // ARG-91 to ARG-98 without ARG-94; a number outside 1 to 8 would leave the athlete out of
        // the team.
        for (int m = 1; m <= 8; ++m)
            values.insert(QStringLiteral("id_atl_%1").arg(m),
                          m == member ? kAthlete : QStringLiteral("ARG-9%1").arg(m));
        insert("posta_tor_atl", values);
    }

    // The athletes window on the athlete, as the secretary leaves it before the history.
    athletes::FormAtle& showAthlete()
    {
        athletes::FormAtle& w = openRegister();
        search(w, "ANA");
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void; if the search
        // misses, the test fails but the window is still returned.
        EXPECT_EQ(w.boxText(0), kAthlete);
        return w;
    }

    // Every row of a record set, its fields "|"-joined.
    static QStringList rowsOf(const platform::Recordset& rs)
    {
        QStringList rows;
        for (int r = 0; r < rs.RecordCount(); ++r) {
            QStringList cells;
            // A null field turns into empty text, so the joined row does not tell null from "".
            for (int f = 0; f < rs.fieldCount(); ++f)
                cells << rs.valueAt(r, f).toString();
            rows << cells.join(u'|');
        }
        return rows;
    }
    // One column of every row.
    static QStringList columnOf(const platform::Recordset& rs, int field)
    {
        // `field` counts from zero, in the order rowsOf joins the cells.
        QStringList cells;
        for (int r = 0; r < rs.RecordCount(); ++r)
            cells << rs.valueAt(r, field).toString();
        return cells;
    }
};

} // namespace history_test
