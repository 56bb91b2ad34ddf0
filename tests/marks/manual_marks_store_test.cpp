// The rows of a hand-entered mark: adding, modifying and removing them per event type, the
// pseudo-tournament's number, one transaction each, and the register's "Guardar" and
// "Eliminar" feeding the marks browser.
#include "ManualMarksFixture.h"
#include "marks/ManualMarksStore.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "support/AnotherTool.h"
#include "support/FocusWaits.h"

#include <QTableView>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace marks;
using namespace marks::manual;

namespace {

// Shared helpers for the tests of adding, modifying and removing hand-entered marks, both directly
// through the store functions and through the register window. The tests count on the base
// fixture's rows: hand-entered tournaments "2" to "6", with "3" being Alfa's 10.70 in the 100. The
// next free number is therefore 7, and the literal keys in the tests follow from that.
class ManualMarksStoreTest : public testing_support::ManualMarksTest {
protected:
    // Fills every field whatever the type, so a test can show which of them a type stores and
    // which it drops: a sprint keeps the wind but not the weight, a throw the reverse. The date is
    // left unpadded, "1/2/2026", while the rows are expected to hold "01/02/2026".
    static ManualMark mark(const QString& type, const QString& event)
    {
        ManualMark m;
        m.eventType = type;
        m.event = event;
        m.category = "U20";
        m.sex = "F";
        m.athleteKey = "K1";
        m.name = "Pérez";
        m.club = "C1";
        m.asociacion = "A1";
        m.federacionpro = "BA";
        m.federacionnac = "ARG";
        m.place = "CBA";
        m.date = "1/2/2026";
        m.mark = "12.34";
        m.wind = "+1.1";
        m.distance = "10000";
        m.remark = "R";
        m.summary = "S";
        m.timing = "Manual";
        m.weight = "4.000 Kgs";
        m.height = "0.840 Mts";
        m.members = {"P1", "P2", "P3", "P4"};
        return m;
    }
    // The boxes of a new mark of athlete N1, "Nuevo", all but the mark.
    static void fillNewMark(FormMar& w)
    {
        w.TxtLug->setText("ROS");
        w.TxtFec->setText("12/03/2026");
        w.TxtClav->setText("N1");
        w.TxtNom->setText("Nuevo");
        w.TxtVien->setText("+0.2");
        w.TxtFedNac->setText("ARG");
    }
    // Sorted by rowid, the order of insertion, so first() is the oldest entry and last() the
    // newest.
    static QStringList log() { return rows("SELECT Nombre FROM Visor ORDER BY rowid"); }
    // Every row of the hand-entered mark `number` in the tables of `type`.
    static QStringList markRows(const QString& type, const QString& number)
    {
        // Adds nothing when the tournament row is gone. A fully removed relay therefore yields a
        // single "0", the count of its one listed table, and not an empty list.
        QStringList out = rows("SELECT id_tor, lugar, Automatico, pista_cubierta, inicio FROM "
                               "torneo WHERE id_tor = ?",
                               {number});
        // Counts by tournament key, by an event key equal to the number, or by one that starts
        // with the number and a hyphen. For "36" the first three characters of "36-U20-F-" are
        // "36-", which matches; "360-..." does not, because the hyphen is part of the comparison.
        // The number is bound four times, once for each placeholder.
        for (const QString& table : {tables(type).first, tables(type).second})
            if (!table.isEmpty())
                out << rows(QStringLiteral("SELECT count(*) FROM %1 WHERE id_tor = ? OR "
                                           "substr(id_pru, 1, length(?) + 1) = ? || '-' OR "
                                           "id_pru = ?")
                                .arg(table),
                            {number, number, number, number});
        return out;
    }
    // The entry table comes first and the event table second. An empty second name means there is
    // no event table to count here, and a type that isn't listed gives two empty names, for which
    // markRows runs no count.
    static std::pair<QString, QString> tables(const QString& type)
    {
        static const QHash<QString, std::pair<QString, QString>> t{
            {"VELOCIDAD", {"velocidad_medio_fondo_fondo_tor_atl", "velocidad_medio_fondo_fondo"}},
            {"Posta", {"posta_tor_atl", ""}},
            {"Combinada", {"combinadas_tor_atl", ""}}};
        return t.value(type);
    }
};

TEST_F(ManualMarksStoreTest, AddingWritesTheRowsOfEachType)
{
    // The expected rows are written as their columns joined by '|'. An empty eventTable means the
    // type has no event row to check, as with the combined events.
    struct Case {
        const char *type, *event, *eventTable, *eventRow, *entryTable, *entryRow;
    };
    // Event rows: id_pru, ser_semi_final, nombre, crono, fecha, viento, altura, peso,
    // distancia, categoria. Entry rows: id_pru, id_atl, id_tor, codes, marca, viento,
    // observacion (relays: members and name; combined: nombre, resumen, categoria).
    const QString ev = "SELECT id_pru, %1 FROM %2 WHERE id_pru = ?";
    // Where a value lands depends on the type. The wind goes to the event row for sprints and
    // hurdles but to the entry row for jumps; a relay's event key is built from number, category
    // and sex, "7-U20-F-"; a combined event has its name, summary and category in the entry. The
    // marathon's distance stays null even though the mark carries "10000".
    const Case cases[] = {
        {"VELOCIDAD", "100", "velocidad_medio_fondo_fondo", "7|-|100|Manual|01/02/2026|+1.1|U20",
         "velocidad_medio_fondo_fondo_tor_atl", "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"OBSTACULO", "100 C/V", "obstaculo", "7|-|100 C/V|Manual|01/02/2026|+1.1|0.840 Mts|U20",
         "obstaculo_tor_atl", "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"SALTO VIENTO", "Largo", "salto", "7|-|Largo|01/02/2026|U20", "salto_tor_atl",
         "7|K1|7|C1|A1|BA|ARG|12.34|+1.1|R"},
        {"LANZAMIENTO", "Bala", "lanzamiento", "7|-|Bala|01/02/2026|4.000 Kgs|U20",
         "lanzamiento_tor_atl", "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"Marcha", "Marcha", "marcha", "7|Marcha|Manual|01/02/2026|10000|U20", "marcha_tor_atl",
         "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"Prueba Calle", "Pruebas Calle", "prueba_de_calle",
         "7|Pruebas Calle|Manual|01/02/2026|10000|U20", "prueba_de_calle_tor_atl",
         "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"Marathon", "Marathon", "marathon", "7|Marathon|Manual|01/02/2026|<null>|U20",
         "marathon_tor_atl", "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"Campo a Traves", "Campo a Traves", "Campo_a_Traves",
         "7|Campo a Traves|Manual|01/02/2026|10000|U20", "Campo_a_Traves_tor_atl",
         "7|K1|7|C1|A1|BA|ARG|12.34|R"},
        {"Posta", "Posta 4x100", "posta", "7-U20-F-|-|Posta 4x100|Manual|01/02/2026|U20",
         "posta_tor_atl", "7-U20-F-|P1|P2|P3|P4|Pérez|7|C1|A1|BA|ARG|12.34|R"},
        {"Combinada", "Heptathlon", "", "", "combinadas_tor_atl",
         "7|K1|7|Heptathlon|C1|A1|BA|ARG|12.34|R|S|U20"},
    };
    // Columns to read from each event table, in the order of the expected eventRow. The query puts
    // id_pru in front, so it isn't listed here.
    const QHash<QString, QString> eventColumns{
        {"velocidad_medio_fondo_fondo", "ser_semi_final, nombre, crono, fecha, viento, categoria"},
        {"obstaculo", "ser_semi_final, nombre, crono, fecha, viento, altura, categoria"},
        {"salto", "ser_semi_final, nombre, fecha, categoria"},
        {"lanzamiento", "ser_semi_final, nombre, fecha, peso, categoria"},
        {"marcha", "nombre, crono, fecha, distancia, categoria"},
        {"prueba_de_calle", "nombre, crono, fecha, distancia, categoria"},
        {"marathon", "nombre, crono, fecha, distancia, categoria"},
        {"Campo_a_Traves", "nombre, crono, fecha, distancia, categoria"},
        {"posta", "ser_semi_final, nombre, crono, fecha, categoria"}};
    // The query for entry tables that have no text of their own in entryColumns; it is passed
    // there as the default value.
    const QString plainEntry =
        "SELECT id_pru, id_atl, id_tor, Club, asociacion, federacionpro, federacionnac, marca, "
        "observacion FROM %1 WHERE id_tor = '7'";
    // The three entry tables whose expected columns differ: jumps add the wind, relays have four
    // athletes and a name in place of one athlete, and combined events add name, summary and
    // category.
    const QHash<QString, QString> entryColumns{
        {"salto_tor_atl", "SELECT id_pru, id_atl, id_tor, Club, asociacion, federacionpro, "
                          "federacionnac, marca, viento, observacion FROM %1 WHERE id_tor = '7'"},
        {"posta_tor_atl",
         "SELECT id_pru, id_atl_1, id_atl_2, id_atl_3, id_atl_4, Nombre, id_tor, Club, "
         "asociacion, federacionpro, federacionnac, marca, observacion FROM %1 WHERE id_tor = '7'"},
        {"combinadas_tor_atl",
         "SELECT id_pru, id_atl, id_tor, nombre, Club, asociacion, federacionpro, federacionnac, "
         "marca, observacion, resumen, categoria FROM %1 WHERE id_tor = '7'"}};
    // Clearing torneo makes each pass number its mark 7 again. The event and entry tables aren't
    // cleared, which works because no two cases share a table, so the queries for '7' find one row
    // each. The log isn't cleared either, hence the ten entries counted after the loop.
    for (const Case& c : cases) {
        // Six hand-entered marks and a real tournament whose key begins with a digit.
        exec("DELETE FROM torneo");
        for (const char* n : {"2", "3", "4", "5", "6"})
            tournament(n, "01/01/2026", "-", "CBA", "-");
        // If the 99 at its start were taken as a number, the new mark would get 100 and not 7.
        tournament("99-ARG-CBA", "01/01/2026");
        ManualMark m = mark(c.type, c.event);
        // One type is indoor and the others are not, so both stored values of pista_cubierta, "X"
        // and "-", are checked.
        m.indoor = QString(c.type) == "Marcha";
        const StoreResult r = addMark(m);
        ASSERT_EQ(r.status, StoreResult::Status::Done) << c.type << r.error.toStdString();
        EXPECT_EQ(r.tournamentKey, "7") << c.type;
        // The tournament takes the mark's place, and its start is the mark's date with day and
        // month padded to two digits.
        EXPECT_EQ(rows("SELECT id_tor, lugar, Automatico, pista_cubierta, inicio FROM torneo "
                       "WHERE id_tor = '7'"),
                  QStringList{QStringLiteral("7|CBA|-|%1|01/02/2026").arg(m.indoor ? "X" : "-")})
            << c.type;
        const QString table = c.eventTable;
        if (!table.isEmpty()) {
            // The key to look up is the first field of the expected row: "7" for most types,
            // "7-U20-F-" for the relay.
            EXPECT_EQ(rows(ev.arg(eventColumns.value(table), table),
                           {QString(c.eventRow).section('|', 0, 0)}),
                      QStringList{c.eventRow})
                << c.type;
        }
        const QString entryTable = c.entryTable;
        EXPECT_EQ(rows(entryColumns.value(entryTable, plainEntry).arg(entryTable)),
                  QStringList{c.entryRow})
            << c.type;
    }
    // One log entry per added mark, whatever its type, so ten cases give ten rows.
    EXPECT_EQ(log().size(), 10);
    EXPECT_EQ(log().first(), "Agrega al atleta Pérez de Actualizar Marcas");
}

TEST_F(ManualMarksStoreTest, Numbering)
{
    // With no tournaments at all the numbering starts at 2, not at 1.
    exec("DELETE FROM torneo");
    EXPECT_EQ(nextTournamentKey(), "2");
    tournament("9", "01/01/2026", "-", "CBA", "-");
    tournament("10", "01/01/2026", "-", "CBA", "-");
    tournament("500-X", "01/01/2026", "-", "CBA", "X");
    // The highest number is found by value, not as text: by text "9" would beat "10" and the
    // answer would be 10. The key "500-X" doesn't count, or the answer would be 501.
    EXPECT_EQ(nextTournamentKey(), "11");
    exec("DELETE FROM torneo");
    for (const char* n : {"2", "3", "4"})
        tournament(n, "01/01/2026", "-", "CBA", "-");
    // The keys go in the order athlete, event row, tournament. The athlete may be empty, and the
    // removal still reports Done.
    StoredKeys four{"", "4", "4"};
    ASSERT_EQ(removeMark("VELOCIDAD", four, "X").status, StoreResult::Status::Done);
    // Removing the highest mark frees its number: 2 and 3 remain, so 4 is handed out again.
    EXPECT_EQ(nextTournamentKey(), "4");
    tournament("4", "01/01/2026", "-", "CBA", "-");
    ASSERT_EQ(removeMark("VELOCIDAD", {"", "3", "3"}, "X").status, StoreResult::Status::Done);
    // A gap in the middle isn't filled. With 2 and 4 left the next number is 5, one past the
    // highest, although 3 is free.
    EXPECT_EQ(nextTournamentKey(), "5");
}

TEST_F(ManualMarksStoreTest, RemovingTakesEqualKeysOnly)
{
    // A second race whose number starts with the digit of the one to be removed, which a match by
    // prefix would take along with it.
    handRace("35", "B1", "Treinta", "10.90", "05/03/2026");
    // Mark "3" is Alfa's; "35" begins with it and stays whole.
    ASSERT_EQ(removeMark("VELOCIDAD", {"A1", "3", "3"}, "Alfa").status, StoreResult::Status::Done);
    // The keys are sorted as text, which is why "35" stands between "2" and "4".
    EXPECT_EQ(rows("SELECT id_tor FROM torneo WHERE Automatico = '-' ORDER BY id_tor"),
              (QStringList{"2", "35", "4", "5", "6"}));
    EXPECT_EQ(rows("SELECT id_pru FROM velocidad_medio_fondo_fondo WHERE id_pru IN ('3', '35')"),
              QStringList{"35"});
    EXPECT_EQ(rows("SELECT id_tor FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor IN "
                   "('3', '35')"),
              QStringList{"35"});
    EXPECT_EQ(log(), QStringList{"Elimina al atleta Alfa de Actualizar Marcas"});
    // With the event row already gone the rest still goes, and the removal is logged.
    exec("DELETE FROM velocidad_medio_fondo_fondo WHERE id_pru = '4'");
    // Success doesn't depend on finding every row: here the event row is missing, and the
    // tournament row must still be deleted.
    ASSERT_EQ(removeMark("VELOCIDAD", {"M1", "4", "4"}, "Medio").status, StoreResult::Status::Done);
    EXPECT_EQ(rows("SELECT count(*) FROM torneo WHERE id_tor = '4'"), QStringList{"0"});
    EXPECT_EQ(log().size(), 2);
    // A relay's rows by its own key; a combined event's by the entry's key.
    const StoreResult relay = addMark(mark("Posta", "Posta 4x100"));
    // The highest hand-entered number is now the 35 added above, so the relay becomes 36.
    ASSERT_EQ(relay.tournamentKey, "36");
    // A relay is removed by its full event key "36-U20-F-", which differs from the tournament key
    // "36"; for the race above both were the same "3".
    ASSERT_EQ(removeMark("Posta", {"", "36-U20-F-", "36"}, "/A/B").status,
              StoreResult::Status::Done);
    EXPECT_EQ(markRows("Posta", "36"), QStringList{"0"});
    EXPECT_EQ(rows("SELECT count(*) FROM posta"), QStringList{"0"});
    // A type the store doesn't know gets its own status, distinct from a failure of the database.
    EXPECT_EQ(removeMark("Pelota", {"", "2", "2"}, "X").status, StoreResult::Status::UnknownType);
}

TEST_F(ManualMarksStoreTest, ModifyingFindsTheRowsByTheirStoredKeys)
{
    // Alfa's 10.70 passes to another athlete with a new place, date, wind and timing.
    ManualMark m = mark("VELOCIDAD", "100");
    // The mark carries the new athlete Z1, while the stored keys passed to modifyMark still name
    // A1. The rows are looked up by the old keys and then given the new values; looked up by the
    // mark's own athlete, the entry wouldn't be found.
    m.athleteKey = "Z1";
    m.place = "MZA";
    m.date = "9/3/2026";
    ASSERT_EQ(modifyMark(m, {"A1", "3", "3"}).status, StoreResult::Status::Done);
    // The place moves to the tournament but the start stays at 06/03/2026. For a race the new
    // date, 9/3/2026, goes to the event row alone, as the next query shows.
    EXPECT_EQ(rows("SELECT lugar, inicio FROM torneo WHERE id_tor = '3'"),
              QStringList{"MZA|06/03/2026"});
    EXPECT_EQ(rows("SELECT id_pru, ser_semi_final, fecha, viento, crono FROM "
                   "velocidad_medio_fondo_fondo WHERE id_pru = '3'"),
              QStringList{"3|-|09/03/2026|+1.1|Manual"});
    // Mark "3" keeps its number and event key; what changes is the athlete and the data of the
    // entry.
    EXPECT_EQ(rows("SELECT id_pru, id_tor, id_atl, marca, observacion, Club FROM "
                   "velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '3'"),
              QStringList{"3|3|Z1|12.34|R|C1"});
    EXPECT_EQ(log(), QStringList{"Modifica al atleta Pérez de Actualizar Marcas"});

    // A combined mark's date is the tournament's start; a relay keeps its members.
    ASSERT_EQ(addMark(mark("Combinada", "Heptathlon")).status, StoreResult::Status::Done);
    // The mark added just above got number 7, after the fixture's 2 to 6, and that is the key
    // passed to modifyMark below. The relay added later gets 8 in the same way.
    ManualMark c = mark("Combinada", "Heptathlon");
    c.date = "03/04/2026";
    c.summary = "otro";
    ASSERT_EQ(modifyMark(c, {"K1", "7", "7"}).status, StoreResult::Status::Done);
    EXPECT_EQ(rows("SELECT inicio FROM torneo WHERE id_tor = '7'"), QStringList{"03/04/2026"});
    EXPECT_EQ(rows("SELECT resumen FROM combinadas_tor_atl WHERE id_tor = '7'"),
              QStringList{"otro"});
    ASSERT_EQ(addMark(mark("Posta", "Posta 4x100")).status, StoreResult::Status::Done);
    ManualMark r = mark("Posta", "Posta 4x100");
    // These differ from the stored P1 to P4 so that the query can tell which were kept: it must
    // give P1 and P4 together with the new mark 45.00.
    r.members = {"Q1", "Q2", "Q3", "Q4"};
    r.mark = "45.00";
    ASSERT_EQ(modifyMark(r, {"", "8-U20-F-", "8"}).status, StoreResult::Status::Done);
    EXPECT_EQ(rows("SELECT id_atl_1, id_atl_4, marca FROM posta_tor_atl WHERE id_tor = '8'"),
              QStringList{"P1|P4|45.00"});

    // A mark whose rows vanished meanwhile: nothing written, not even the log.
    const QStringList before = log();
    // Only the entry is deleted; the tournament row "2" is still there. Its place must stay "CBA"
    // although the mark says "MZA", so an update of the tournament can't survive when the entry is
    // missing.
    exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '2'");
    EXPECT_EQ(modifyMark(m, {"Z1", "2", "2"}).status, StoreResult::Status::Vanished);
    EXPECT_EQ(rows("SELECT lugar FROM torneo WHERE id_tor = '2'"), QStringList{"CBA"});
    EXPECT_EQ(log(), before);
}

TEST_F(ManualMarksStoreTest, AFailureInTheMiddleLeavesNothing)
{
    // The database itself refuses the entry row, so the tournament and event rows that go with it
    // must not remain either. The checks below look at both tables and at the log.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON velocidad_medio_fondo_fondo_tor_atl "
         "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    const QStringList torneos = rows("SELECT id_tor FROM torneo ORDER BY id_tor");
    const StoreResult r = addMark(mark("VELOCIDAD", "100"));
    EXPECT_EQ(r.status, StoreResult::Status::Failed);
    // The error handed back carries the database's own text, so a caller can show the reason.
    EXPECT_TRUE(r.error.contains("disco lleno")) << r.error.toStdString();
    EXPECT_EQ(rows("SELECT id_tor FROM torneo ORDER BY id_tor"), torneos);
    EXPECT_EQ(rows("SELECT count(*) FROM velocidad_medio_fondo_fondo WHERE id_pru = '7'"),
              QStringList{"0"});
    EXPECT_EQ(log(), QStringList{});
    // The same for a removal: the tournament row can't be deleted, and so Alfa's entry must still
    // be there afterwards, with no removal logged.
    exec("CREATE TRIGGER refuseRemoval BEFORE DELETE ON torneo "
         "BEGIN SELECT RAISE(ABORT, 'bloqueado'); END");
    EXPECT_EQ(removeMark("VELOCIDAD", {"A1", "3", "3"}, "Alfa").status,
              StoreResult::Status::Failed);
    EXPECT_EQ(rows("SELECT count(*) FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '3'"),
              QStringList{"1"});
    EXPECT_EQ(log(), QStringList{});
}

// A file another program holds refuses "Guardar": the notice says why in the interface
// language, the mark stays being added and nothing is written.
TEST_F(ManualMarksStoreTest, AFileAnotherProgramHoldsIsToldInTheInterfaceLanguage)
{
    athlete("N1", "Nuevo", "M", "2004");
    const auto b = browser();
    const auto w = form(*b);
    const QStringList before = rows("SELECT id_tor FROM torneo ORDER BY id_tor");
    w->CmdAgr->trigger();
    fillNewMark(*w);
    w->TxtMar->setText("10.20");
    // The same pending mark is saved again in each language. This works because a refused save
    // leaves the window in Adding, so "Agregar" isn't needed between passes.
    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        {
            // The hold lives only in this inner block, around the save, so the file is free again
            // for the next pass and for the queries at the end.
            testing_support::FileHeldByAnotherProgram other(db.databaseFile());
            // Without the hold the save would go through and the checks on the notice would mean
            // nothing.
            ASSERT_TRUE(other.held);
            w->CmdGua->trigger();
        }
        // The notice has two lines: the translated heading, then the reason in the same language.
        EXPECT_EQ(said.last(), shell::messageText(QStringLiteral("No se pudo guardar la marca")) +
                                   u'\n' + QString::fromUtf8(words))
            << language;
        EXPECT_EQ(w->state(), State::Adding);
    }
    EXPECT_EQ(rows("SELECT id_tor FROM torneo ORDER BY id_tor"), before);
    EXPECT_EQ(log(), QStringList{});
}

TEST_F(ManualMarksStoreTest, TheFirstMarkOfAnEventTakesTheBrowsersTimingAndCanBeMended)
{
    const auto b = browser("200");
    const auto w = form(*b);
    // The 200 has no hand-entered marks at the start, so the save below has to create its first
    // event row.
    ASSERT_EQ(names(*w), QStringList{});
    athlete("N1", "Nuevo", "M", "2004");
    w->CmdAgr->trigger();
    fillNewMark(*w);
    w->TxtMar->setText("20.50");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    // fillNewMark sets no timing, so "Electronico" can't come from the boxes; it is the browser's.
    // With another value the register wouldn't find the mark again and the list below would stay
    // empty.
    EXPECT_EQ(rows("SELECT nombre, crono FROM velocidad_medio_fondo_fondo WHERE nombre = '200'"),
              QStringList{"200|Electronico"});
    // Found by its timing, it is in the register's list and can be mended.
    ASSERT_EQ(names(*w), QStringList{"Nuevo"});
    w->CmdMod->trigger();
    w->TxtMar->setText("20.40");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    EXPECT_EQ(rows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = 'N1'"),
              QStringList{"20.40"});
}

TEST_F(ManualMarksStoreTest, SavedThroughTheWindowTheBrowserRanksIt)
{
    const auto b = browser("100", "RANKING");
    const auto w = form(*b);
    w->CmdAgr->trigger();
    // The checks stop at the first missing box, and the place and date are remembered.
    w->TxtLug->setText("ROS");
    w->TxtFec->setText("12/03/2026");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), "debe completar el atleta");
    // The place is remembered even though the save was refused.
    EXPECT_EQ(marksState().AuxSigla, "ROS");
    EXPECT_EQ(w->state(), State::Adding);
    w->TxtClav->setText("N1");
    w->TxtNom->setText("Nuevo");
    athlete("N1", "Nuevo", "M", "2004");
    w->TxtMar->setText("10.01");
    w->TxtFedNac->setText("ARG");
    w->CmdGua->trigger();
    // The athlete, the mark and the national federation are filled in by now, so the check gets as
    // far as the wind.
    EXPECT_EQ(said.last().toLower(), "debe completar el viento");
    w->TxtVien->setText("+0.2");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    EXPECT_EQ(w->state(), State::Browsing);
    // The list is sorted by name, which puts Nuevo at row 2; the selection before "Eliminar"
    // relies on that.
    EXPECT_EQ(names(*w), (QStringList{"Alfa", "Medio", "Nuevo", "Zeta"}));
    // The browser's ranking has it first, ahead of the real 10.55.
    const platform::Recordset& ranking = b->Datos->recordset();
    ASSERT_GT(ranking.RecordCount(), 0);
    // Column 0 of the ranking is the mark and column 1 the name. The browser's data is read
    // straight after the save, with no reload asked for by the test.
    EXPECT_EQ(ranking.valueAt(0, 0).toString(), "10.01");
    EXPECT_EQ(ranking.valueAt(0, 1).toString(), "Nuevo");
    EXPECT_EQ(log().last(), "Agrega al atleta Nuevo de Actualizar Marcas");

    // "Eliminar": no answer, or a closed question, changes nothing; "Aceptar" removes it.
    w->Tabla->setCurrentIndex(w->DatosModel->index(2, 0));
    // Selecting a row in the table fills the boxes. Checked first, since a wrong selection would
    // remove another athlete's mark.
    ASSERT_EQ(w->TxtNom->text(), "Nuevo");
    answers = {false};
    w->CmdEli->trigger();
    EXPECT_EQ(names(*w).size(), 4);
    answers = {true};
    w->CmdEli->trigger();
    EXPECT_EQ(names(*w), (QStringList{"Alfa", "Medio", "Zeta"}));
    // The browser is up to date after a removal as well: with 10.01 gone, 10.55 leads again.
    EXPECT_EQ(b->Datos->recordset().valueAt(0, 0).toString(), "10.55");
    EXPECT_EQ(log().last(), "Elimina al atleta Nuevo de Actualizar Marcas");
}

// Typed into the register, saved, ranked: a mark without a value under the 100's format is
// refused and nothing is written; a saved mark stays in the boxes, added or modified.
TEST_F(ManualMarksStoreTest, TypedMarksAreSavedByTheEventsFormatAndStayShown)
{
    athlete("R2", "Real Dos", "M", "2004");
    // A real mark better than the one typed below, so Nuevo must end up behind it and not at the
    // top.
    entry(testing_support::kRaceEntries, "T1-U23-M-100-Electronico-Final_A", "T1", "R2", "9.98");
    athlete("N1", "Nuevo", "M", "2004");
    const auto b = browser("100", "RANKING");
    const auto w = form(*b);
    showActive(*w);
    w->CmdAgr->trigger();
    fillNewMark(*w);
    // Typed as four digits with no point: the box adds the point of the 99.99 format by itself,
    // giving 10.55.
    QTest::keyClicks(w->TxtMar, "1055");
    ASSERT_EQ(w->TxtMar->text(), "10.55");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    // Nuevo is the list's third mark by name: the boxes show him, not the first.
    EXPECT_EQ(names(*w), (QStringList{"Alfa", "Medio", "Nuevo", "Zeta"}));
    EXPECT_EQ(w->TxtNom->text(), "Nuevo");
    EXPECT_EQ(w->TxtMar->text(), "10.55");
    // The position in the title counts from 1, so "3/4" is the same row as index 2 in the table.
    EXPECT_EQ(w->windowTitle(), "Actualizar-100-M-U23 3/4");
    EXPECT_EQ(w->Tabla->currentIndex().row(), 2);
    EXPECT_TRUE(w->CmdPrimero->isEnabled());
    EXPECT_TRUE(w->CmdSiguiente->isEnabled());
    // The browser ranks him after the real 9.98 and after the real 10.55 of two days before.
    const platform::Recordset& ranking = b->Datos->recordset();
    ASSERT_GE(ranking.RecordCount(), 3);
    // Real Uno and Nuevo both have 10.55. Row 0 is the 9.98, row 1 the earlier 10.55 and row 2 the
    // new one.
    EXPECT_EQ(ranking.valueAt(1, 1).toString(), "Real Uno");
    EXPECT_EQ(ranking.valueAt(2, 0).toString(), "10.55");
    EXPECT_EQ(ranking.valueAt(2, 1).toString(), "Nuevo");

    // Marks pasted whole that no 100 has: refused, the edit kept, nothing written.
    const QStringList before = rows("SELECT id_tor, marca FROM "
                                    "velocidad_medio_fondo_fondo_tor_atl ORDER BY id_tor");
    w->CmdMod->trigger();
    // setText puts the text in whole, without the key handling that placed the point above, so it
    // is the check at "Guardar" that has to catch it. One press of "Modificar" serves all four
    // texts, because each refusal leaves the window in Modifying with the focus on the mark.
    for (const char* pasted : {"1.0.55", "10.5.", "0", "DNF"}) {
        w->TxtMar->setText(pasted);
        w->CmdGua->trigger();
        EXPECT_EQ(said.last().toLower(),
                  QStringLiteral("la marca %1 no corresponde al formato 99.99")
                      .arg(QString::fromLatin1(pasted).toLower()));
        EXPECT_EQ(w->state(), State::Modifying) << pasted;
        EXPECT_TRUE(testing_support::focusOn(w->TxtMar)) << pasted;
    }
    EXPECT_EQ(rows("SELECT id_tor, marca FROM velocidad_medio_fondo_fondo_tor_atl "
                   "ORDER BY id_tor"),
              before);
    w->CmdCan->trigger();

    // Zeta, the last, modified: the boxes stay on him.
    w->CmdUltimo->trigger();
    // Zeta is the fourth and last by name, so after saving there is no next mark to go to but
    // there is a previous one.
    w->CmdMod->trigger();
    w->TxtMar->setText("10.75");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    EXPECT_EQ(w->TxtNom->text(), "Zeta");
    EXPECT_EQ(w->TxtMar->text(), "10.75");
    EXPECT_EQ(w->windowTitle(), "Actualizar-100-M-U23 4/4");
    EXPECT_FALSE(w->CmdSiguiente->isEnabled());
    EXPECT_TRUE(w->CmdAnterior->isEnabled());
}

// The seed box's texts for an athlete without a mark are refused with their own notice on
// leaving the mark box and at "Guardar", nothing written; real marks of the same events,
// the sprint's "99.99" and a baseball throw's among them, are saved.
TEST_F(ManualMarksStoreTest, NoMarkTextsAreRefusedOnLeavingTheBoxAndAtGuardar)
{
    athlete("N1", "Nuevo", "M", "2004");
    // Whether a text means "no mark" depends on the event: "99.99" is a valid 200 and a valid
    // baseball throw, while "99.999" is refused in the hour race, where 18.500 is saved. Each
    // refused text has the shape of a mark, so the format alone wouldn't tell it apart.
    const struct {
        const char* category;
        const char* sex;
        const char* event;
        const char* mark;
        bool refused;
    } cases[] = {
        {"Mayores", "M", "1 Hora", "99.999", true},
        {"Mayores", "F", "Marcha 1 Hora", "99.999", true},
        {"U14", "M", "5-Triathlon", "9999", true},
        {"Mayores", "M", "Marcha 20000 Mts", "9.99.99.99", true},
        {"Mayores", "M", "Largo", "0.00", true},
        {"Mayores", "M", "200", "99.99", false},
        {"U14", "M", "Pelota de Beisbol", "99.99", false},
        {"Mayores", "M", "1 Hora", "18.500", false},
        {"U14", "M", "5-Triathlon", "2150", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.event << " " << c.mark);
        // Each case gets its own browser and window, but the database is shared: marks saved by
        // earlier cases remain, which is why the tournament keys are read again in every pass.
        const auto b = browser("100");
        testing_support::choose(b->list_Cat, c.category);
        testing_support::choose(b->list_sex, c.sex);
        testing_support::choose(b->List_pru, c.event);
        // Makes sure the event was really selected for this category and sex; otherwise the mark
        // would be judged under another event.
        ASSERT_EQ(b->List_pru->currentText(), c.event);
        const auto w = form(*b);
        showActive(*w);
        w->CmdAgr->trigger();
        fillNewMark(*w);
        const QStringList before = rows("SELECT id_tor FROM torneo ORDER BY id_tor");
        said.clear();
        // The mark box must have the focus before it can lose it. Events are processed after each
        // change of focus so that the check on leaving has run before its notices are read.
        w->TxtMar->setFocus();
        QApplication::processEvents();
        w->TxtMar->setText(c.mark);
        w->TxtObs->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QString notice =
            QStringLiteral("la marca %1 es la de un atleta sin marca").arg(c.mark);
        // Notices are compared in lower case, so their capitals don't matter, but the whole list
        // is compared: one notice too many fails as well.
        const auto lower = [](QStringList texts) {
            for (QString& t : texts)
                t = t.toLower();
            return texts;
        };
        EXPECT_EQ(lower(said), c.refused ? QStringList{notice} : QStringList{});
        // After a refusal the focus goes back to the mark box; an accepted mark lets it move on to
        // the remarks.
        EXPECT_TRUE(testing_support::focusOn(c.refused ? w->TxtMar : w->TxtObs));
        EXPECT_EQ(w->TxtMar->text(), c.mark) << "kept for correcting";
        said.clear();
        // The list of notices was cleared just before, so this shows "Guardar" making the check on
        // its own and not relying on the one made on leaving the box.
        w->CmdGua->trigger();
        if (c.refused) {
            EXPECT_EQ(lower(said), QStringList{notice});
            EXPECT_EQ(w->state(), State::Adding);
            EXPECT_TRUE(testing_support::focusOn(w->TxtMar));
            EXPECT_EQ(rows("SELECT id_tor FROM torneo ORDER BY id_tor"), before);
            w->CmdCan->trigger();
        } else {
            EXPECT_EQ(lower(said), QStringList{QString::fromUtf8("se han guardado con éxito")});
            // Takes the earlier keys away from the present ones; what is left must be the one new
            // tournament.
            QStringList added = rows("SELECT id_tor FROM torneo ORDER BY id_tor");
            for (const QString& key : before)
                added.removeOne(key);
            ASSERT_EQ(added.size(), 1);
            // The accepted events don't all store in the same table, so the new key is looked up
            // in the race, throw and combined entries at once. Exactly one row must come back,
            // with the mark just as typed.
            EXPECT_EQ(rows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = "
                           "? UNION ALL SELECT marca FROM lanzamiento_tor_atl WHERE id_tor = ? "
                           "UNION ALL SELECT marca FROM combinadas_tor_atl WHERE id_tor = ?",
                           {added.first(), added.first(), added.first()}),
                      QStringList{c.mark});
        }
    }
}

// A time typed with a short field between two points ("4.8.90" in a 400 m, "48.90" read
// off the clock) is refused naming the format, on leaving the box and at "Guardar"; a
// mark stored so before, shown and left as it was while another box is modified, is saved.
TEST_F(ManualMarksStoreTest, ATypedTimeWithAShortFieldIsRefusedAStoredOneIsKept)
{
    athlete("N1", "Nuevo", "M", "2004");
    tournament("9", "05/03/2026", "-", "CBA", "-");
    eventRow(testing_support::kRaces, "9", "400", "05/03/2026",
             {{"crono", "Electronico"}, {"ser_semi_final", "-"}});
    // Written straight to the tables, past the window's checks, to stand for a mark stored earlier
    // with a middle field of one digit.
    entry(testing_support::kRaceEntries, "9", "9", "N1", "4.8.90");
    const auto b = browser("400");
    const auto w = form(*b);
    showActive(*w);
    ASSERT_EQ(w->TxtMar->text(), "4.8.90");
    ASSERT_EQ(w->markFormat(), "9.99.99");
    w->CmdMod->trigger();
    // The mark box isn't touched, so the "4.8.90" in it is still the stored text and passes; the
    // same text typed into a new mark is refused below.
    w->TxtObs->setText("Corregido");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    EXPECT_EQ(rows("SELECT marca, observacion FROM velocidad_medio_fondo_fondo_tor_atl WHERE "
                   "id_tor = '9'"),
              QStringList{"4.8.90|Corregido"});

    const QString notice =
        shell::messageText("La marca %1 no corresponde al formato %2: cada campo entre dos "
                           "puntos lleva todas sus cifras",
                           {"4.8.90", "9.99.99"});
    w->CmdAgr->trigger();
    fillNewMark(*w);
    said.clear();
    w->TxtMar->setFocus();
    QApplication::processEvents();
    // The 9.99.99 format puts a point after the first digit, so "48.90" turns into "4.8.90": the 8
    // stands alone where two digits belong.
    QTest::keyClicks(w->TxtMar, "48.90");
    ASSERT_EQ(w->TxtMar->text(), "4.8.90");
    w->TxtObs->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(said, QStringList{notice});
    EXPECT_TRUE(testing_support::focusOn(w->TxtMar));
    w->CmdGua->trigger();
    // One notice from leaving the box and a second from "Guardar", with the same words.
    EXPECT_EQ(said, (QStringList{notice, notice}));
    EXPECT_EQ(w->state(), State::Adding);
    // Selecting everything first makes the typed digits replace the refused text. "04890" becomes
    // 0.48.90, with the minutes given as 0 and two full digits for the seconds.
    w->TxtMar->selectAll();
    QTest::keyClicks(w->TxtMar, "04890");
    w->CmdGua->trigger();
    EXPECT_EQ(said.last().toLower(), QString::fromUtf8("se han guardado con éxito"));
    // The highest hand-entered number was the 9 created above, so this mark is 10.
    EXPECT_EQ(rows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '10'"),
              QStringList{"0.48.90"});
}

TEST_F(ManualMarksStoreTest, LogInTheInterfaceLanguage)
{
    // The log sentence is translated in two pieces, before and after the name, and the name itself
    // stays as it is. The second column holds the text used for "Ingles".
    ASSERT_TRUE(testing_support::writeTranslations(
        "Agrega al atleta,Adds the athlete,,\r\nde Actualizar Marcas,in Update Marks,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    ASSERT_EQ(addMark(mark("VELOCIDAD", "100")).status, StoreResult::Status::Done);
    EXPECT_EQ(log(), QStringList{"Adds the athlete Pérez in Update Marks"});
}

} // namespace

namespace {

TEST_F(ManualMarksStoreTest, ClosingWithAPendingEditAsks)
{
    const auto b = browser();
    const auto w = form(*b);
    // The window opens on the first mark of the list, Alfa's, so the edit concerns number 3 with
    // its stored 10.70.
    w->CmdMod->trigger();
    w->TxtMar->setText("10.65");
    // Escape, and "Cancelar" to the question: the edit is dropped, nothing written.
    answers = {false};
    w->show();
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(said.last(), QString::fromUtf8("¿ Desea Guardar Los Datos De La Marca ?"));
    // Declining the question ends the edit without saving, so the window is back in Browsing and
    // the row still says 10.70.
    EXPECT_EQ(w->state(), State::Browsing);
    EXPECT_EQ(rows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '3'"),
              QStringList{"10.70"});
    // "Aceptar" saves it before the window closes.
    const auto again = form(*b);
    again->CmdMod->trigger();
    again->TxtMar->setText("10.65");
    answers = {true, false};
    // Calls reject() directly where the first half pressed Escape. The pending edit must be
    // written on this path too once the question is accepted.
    again->reject();
    EXPECT_EQ(rows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_tor = '3'"),
              QStringList{"10.65"});
}

} // namespace
