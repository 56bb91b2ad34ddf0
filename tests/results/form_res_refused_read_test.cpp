// The results grid read again while another program holds the whole file (outside the
// write-ahead journal, where such a hold keeps readers out too): a refused read keeps the
// rows the grid shows, with the places "Orden y puesto" stored in them; a command that
// judges the grid's rows reads them again first or says why it cannot, never judging a grid
// that a refusal left empty; and nothing of a heat left for another is written over.
#include "FormResFixture.h"
#include "support/SqlRows.h"

#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "results/ResultsState.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <sqlite3.h>
#include <tuple>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;

namespace {

const QString kHeat100 = "T-Mayores-M-100-Manual-Final_A";
const QString kHeat200 = "T-Mayores-M-200-Manual-Final_A";
const QString kHeatEntries = "velocidad_medio_fondo_fondo_tor_atl";

// Another program that takes the whole file for itself the moment the program starts its
// `nth` read of a heat's rows from now (outside the write-ahead journal), and holds it while
// the object lives: a read refused right after a write that went through.
class HeldFromAHeatRead {
public:
    HeldFromAHeatRead(const QString& file, int nth) : m_tool(file), m_left(nth)
    {
        sqlite3* program = platform::Database::handle();
        sqlite3_busy_timeout(program, 50);
        QSqlQuery mode(platform::Database::connection());
        EXPECT_TRUE(mode.exec("PRAGMA journal_mode=DELETE") && mode.next() &&
                    mode.value(0).toString() == "delete");
        mode.finish();
        sqlite3_trace_v2(program, SQLITE_TRACE_STMT, &HeldFromAHeatRead::started, this);
    }
    ~HeldFromAHeatRead()
    {
        sqlite3_trace_v2(platform::Database::handle(), 0, nullptr, nullptr);
        m_tool.run("ROLLBACK");
    }
    HeldFromAHeatRead(const HeldFromAHeatRead&) = delete;
    HeldFromAHeatRead& operator=(const HeldFromAHeatRead&) = delete;

    ::testing::AssertionResult held = ::testing::AssertionFailure() << "no heat read";

private:
    static int started(unsigned, void* self, void* statement, void*)
    {
        auto* me = static_cast<HeldFromAHeatRead*>(self);
        const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql && QByteArray(sql).startsWith("SELECT PTA.puntos") && --me->m_left == 0)
            me->held = me->m_tool.run("BEGIN EXCLUSIVE");
        return 0;
    }

    testing_support::AnotherTool m_tool;
    int m_left;
};

class RefusedReadTest : public FormResTest {
protected:
    // Ana, Bea and Carla in the seniors' hand-timed 100 and Dora, Eva and Fabi in their 200,
    // with their times and no places.
    void twoHeatsOfThree()
    {
        event("velocidad_medio_fondo_fondo", kHeat100, "100");
        event("velocidad_medio_fondo_fondo", kHeat200, "200");
        for (const auto& [id, name, key, mark] : {std::tuple{"A1", "Ana", kHeat100, "10.9"},
                                                  {"A2", "Bea", kHeat100, "10.5"},
                                                  {"A3", "Carla", kHeat100, "10.7"},
                                                  {"A4", "Dora", kHeat200, "22.4"},
                                                  {"A5", "Eva", kHeat200, "21.9"},
                                                  {"A6", "Fabi", kHeat200, "22.1"}}) {
            athlete(id, name, "1990");
            entry(kHeatEntries, key, id, mark);
        }
    }
    void openOn100(FormRes& w)
    {
        tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\nMAYORES-M-200-MANUAL-\r\n");
        t.juveniles = false;
        ASSERT_TRUE(w.load(t));
        choose(w.List_pru, "100");
        ASSERT_EQ(w.Datos->recordset().RecordCount(), 3);
    }
    // The grid's rows as "name|place" (with "|points"), in the order shown.
    static QStringList shown(const FormRes& w, bool points = false)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        QStringList rows;
        for (int r = 0; r < rs.RecordCount(); ++r)
            rows << rs.valueAt(r, rs.fieldIndex(u"nombre")).toString() + '|' +
                        rs.valueAt(r, rs.fieldIndex(u"puesto")).toString() +
                        (points ? '|' + rs.valueAt(r, rs.fieldIndex(u"puntos")).toString()
                                : QString());
        return rows;
    }
    // The places (and points) stored for a heat, as the grid shows its rows.
    static QStringList stored(const QString& key, bool points = false,
                              const QString& table = kHeatEntries)
    {
        return testing_support::sqlRows(
            QString("SELECT A.nombre || '|' || ifnull(P.puesto, '') %1 FROM %2 P JOIN atleta A "
                    "USING (id_atl) WHERE P.id_pru = ? ORDER BY P.puesto, A.nombre")
                .arg(points ? "|| '|' || ifnull(P.puntos, '')" : "", table),
            {key});
    }
    static QString notLoaded(const QString& words)
    {
        return shell::messageText(QStringLiteral("No se pudo cargar la prueba: %1"), {words});
    }
};

} // namespace

// "Orden y puesto" placed the heat; then another program takes the whole file. "Recargar",
// and "Orden y puesto" again, are refused with words and the grid keeps its three rows with
// the places stored. On a refused read the grid was emptied, and a heat of three then had
// "No existen Atletas".
TEST_F(RefusedReadTest, ARefusedReloadKeepsTheRowsWithThePlacesStored)
{
    twoHeatsOfThree();
    FormRes w;
    openOn100(w);
    w.CmdOrd->trigger();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    const QStringList placed{"Bea|01", "Carla|02", "Ana|03"};
    ASSERT_EQ(shown(w), placed);
    ASSERT_EQ(stored(kHeat100), placed);

    for (const auto& [language, words] : testing_support::kHeldFileWords) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        for (QAction* command : {w.CmdRelo, w.CmdOrd}) {
            SCOPED_TRACE(command->objectName().toStdString());
            messages.clear();
            answerNext();
            command->trigger();
            EXPECT_EQ(messages, QStringList{notLoaded(QString::fromUtf8(words))});
            EXPECT_EQ(shown(w), placed);
            EXPECT_EQ(w.Datos->recordset().currentRow(), 0);
        }
    }
}

// The places are written (a combined sub-event's points with them) and the file is taken
// before the heat is read again: the notice says the places were saved and the grid shows
// them, in place order, as stored. Refused, that read emptied the grid.
TEST_F(RefusedReadTest, PlacesStoredThenARefusedReadShowTheStoredPlaces)
{
    const QString longJump = "T-Mayores-M-Decathlon-Largo-Final_A";
    struct Case {
        const char* what;
        std::function<void(FormRes&)> open;
        QString key;
        QString table;
        bool points;
        QStringList placed;
    };
    const Case cases[] = {
        {"a heat of three",
         [this](FormRes& w) {
             twoHeatsOfThree();
             openOn100(w);
         },
         kHeat100,
         kHeatEntries,
         false,
         {"Bea|01", "Carla|02", "Ana|03"}},
        {"a decathlon's long jump",
         [&](FormRes& w) {
             event("salto", longJump, "Largo");
             for (const auto& [id, name, mark] : {std::tuple{"D1", "Dina", "7.20"},
                                                  {"D2", "Ema", "6.90"},
                                                  {"D3", "Flor", "7.05"}}) {
                 athlete(id, name, "1990");
                 entry("salto_tor_atl", longJump, id, mark);
             }
             openOnDecathlonSubEvent(w, "Decathlon-Largo");
         },
         longJump,
         "salto_tor_atl",
         true,
         {"Dina|01|862", "Flor|02|826", "Ema|03|790"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FormRes w;
        c.open(w);
        messages.clear();
        {
            // The command reads the heat, writes its places and reads it again.
            HeldFromAHeatRead other(db.databaseFile(), 2);
            answerNext();
            w.CmdOrd->trigger();
            ASSERT_TRUE(other.held);
            EXPECT_EQ(messages,
                      QStringList{shell::messageText(
                          QString::fromUtf8("Los puestos se guardaron; no se pudo volver a leer "
                                            "la prueba: %1. La grilla muestra los puestos "
                                            "guardados."),
                          {QString::fromUtf8(testing_support::kHeldFileWords[0].words)})});
            EXPECT_EQ(shown(w, c.points), c.placed);
            EXPECT_EQ(w.Datos->recordset().currentRow(), 0);
        }
        EXPECT_EQ(stored(c.key, c.points, c.table), c.placed);
    }
}

// Every command of the window that judges the grid's rows, after a refused read left the grid
// empty (another heat chosen while the file is held): while the file is held it says why and
// does not run; once free, it reads the heat the lists show first and runs on its three rows.
// The commands that do not read the grid run as they are.
TEST_F(RefusedReadTest, CommandsThatJudgeTheGridReadItAgainFirstOrSayWhy)
{
    twoHeatsOfThree();
    QStringList ran;
    const char* registered[] = {"CmdRep",    "planiblanco", "CmdFin",    "CmdRecRTF",
                                "CmdRecAut", "CmdMar",      "CmdBusCom", "CmdPun"};
    for (const char* name : registered)
        registerResultsCommand(name, [&ran, name](FormRes& window) {
            ran << QString("%1:%2").arg(name).arg(window.Datos->recordset().RecordCount());
        });
    FormRes w;
    openOn100(w);
    const QString words = QString::fromUtf8(testing_support::kHeldFileWords[0].words);
    {
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        answerNext();
        choose(w.List_pru, "200");
        ASSERT_EQ(messages, QStringList{notLoaded(words)});
        ASSERT_EQ(w.Datos->recordset().RecordCount(), 0) << "another heat's rows are not shown";
        EXPECT_EQ(w.windowTitle(), FormResVars().Titu) << "no row of it either";
        EXPECT_FALSE(w.cmd_ob[1]->isEnabled());

        const QList<std::pair<const char*, std::function<void()>>> judging = {
            {"CmdRep", [&w] { w.CmdRep->trigger(); }},
            {"planiblanco", [&w] { w.planiblanco->trigger(); }},
            {"CmdFin", [&w] { w.CmdFin->trigger(); }},
            {"CmdRecRTF", [&w] { w.CmdRecRTF->trigger(); }},
            {"CmdRecAut", [&w] { w.CmdRecAut->trigger(); }},
            {"CmdMar", [&w] { w.CmdMar->trigger(); }},
            {"CmdOrd", [&w] { w.CmdOrd->trigger(); }},
            {"CmdConv", [&w] { w.CmdConv->trigger(); }},
            {"CmdBus", [&w] { w.CmdBus->click(); }},
            // A key in a search box of five characters or more searches as it goes.
            {"dato", [&w] {
                 w.dato->setText("Doras");
                 QTest::keyClick(w.dato, Qt::Key_Backspace);
             }}};
        for (const auto& [name, run] : judging) {
            SCOPED_TRACE(name);
            messages.clear();
            answerNext();
            run();
            EXPECT_EQ(messages, QStringList{notLoaded(words)});
            EXPECT_EQ(w.Datos->recordset().RecordCount(), 0);
        }
        EXPECT_TRUE(ran.isEmpty()) << ran.join(' ').toStdString();
        // The record look-up writes into the heat's comment box, which waits for its read.
        EXPECT_FALSE(w.CmdBusCom->isEnabled());
        messages.clear();
        w.CmdPun->trigger();
        EXPECT_EQ(ran, QStringList{"CmdPun:0"}) << "it reads no grid";
        EXPECT_TRUE(messages.isEmpty());
    }
    ran.clear();
    w.dato->clear();
    for (const char* name : registered)
        w.findChild<QAction*>(name) ? w.findChild<QAction*>(name)->trigger()
                                    : w.findChild<QPushButton*>(name)->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(ran, (QStringList{"CmdRep:3", "planiblanco:3", "CmdFin:3", "CmdRecRTF:3",
                                "CmdRecAut:3", "CmdMar:3", "CmdBusCom:3", "CmdPun:3"}));
    EXPECT_EQ(stored(kHeat200).size(), 3);
}

// Another heat chosen while the file is held: what the window holds of the heat it leaves (its
// conditions, its sequence flag) is neither shown as the new heat's nor written into the heat
// left. The boxes are empty and take no typing, a tick of "Mostrar Secuencia" is told and
// undone; once the file is free, each goes to the heat the lists show, read first. A typed
// temperature went into the 100's row, and a tick into the final's, under the other heat's
// title.
TEST_F(RefusedReadTest, ARefusedChoiceLeavesNothingOfTheHeatLeftToWriteOver)
{
    twoHeatsOfThree();
    exec("UPDATE velocidad_medio_fondo_fondo SET temperatura = '20', viento = '+1.2' WHERE id_pru "
         "= ?",
         {kHeat100});
    const QString jumpFinal = "T-Mayores-M-Largo-Final_A", jumpHeat = "T-Mayores-M-Largo-Serie_1";
    for (const QString& key : {jumpFinal, jumpHeat}) {
        event("salto", key, "Largo");
        entry("salto_tor_atl", key, "A1", "7.20");
    }
    exec("UPDATE salto SET secuencia = 'X' WHERE id_pru = ?", {jumpFinal});
    tournaments::Tournament t = copa("MAYORES-M-100-MANUAL-\r\nMAYORES-M-200-MANUAL-\r\n"
                                     "MAYORES-M-LARGO-\r\n");
    t.juveniles = false;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString words = QString::fromUtf8(testing_support::kHeldFileWords[0].words);
    const QString conditions = "SELECT id_pru || '|' || ifnull(temperatura, '') || '|' || "
                               "ifnull(viento, '') FROM velocidad_medio_fondo_fondo ORDER BY 1";
    const QString flags = "SELECT id_pru || '|' || ifnull(secuencia, '') FROM salto ORDER BY 1";

    // A temperature typed in its box and the box left.
    choose(w.List_pru, "100");
    ASSERT_EQ(w.Txt[2]->text(), "20");
    const auto typeTemperature = [&w] {
        w.Txt[2]->setFocus();
        w.Txt[2]->selectAll();
        QTest::keyClicks(w.Txt[2], "5");
        w.Txt[1]->setFocus();
    };
    {
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        messages.clear();
        answerNext();
        choose(w.List_pru, "200");
        ASSERT_EQ(messages, QStringList{notLoaded(words)});
        EXPECT_EQ(w.Txt[2]->text(), "");
        EXPECT_EQ(w.Txt[3]->text(), "");
        EXPECT_FALSE(w.Txt[2]->isEnabled());
        typeTemperature();
    }
    EXPECT_EQ(testing_support::sqlRows(conditions),
              (QStringList{kHeat100 + "|20|+1.2", kHeat200 + "||"}));
    w.CmdRelo->trigger();
    EXPECT_TRUE(w.Txt[2]->isEnabled());
    typeTemperature();
    EXPECT_EQ(testing_support::sqlRows(conditions),
              (QStringList{kHeat100 + "|20|+1.2", kHeat200 + "|5|"}));

    // "Mostrar Secuencia" ticked in the long jump's final, unticked in another heat.
    choose(w.List_pru, "Largo");
    choose(w.List_Ser, "Final_A");
    ASSERT_TRUE(w.Sec->isChecked());
    {
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        messages.clear();
        answerNext();
        choose(w.List_Ser, "Serie_1");
        answerNext();
        w.Sec->click();
        EXPECT_EQ(messages, (QStringList{notLoaded(words), notLoaded(words)}));
        EXPECT_TRUE(w.Sec->isChecked()) << "the tick undone";
    }
    EXPECT_EQ(testing_support::sqlRows(flags), (QStringList{jumpFinal + "|X", jumpHeat + "|"}));
    messages.clear();
    w.Sec->click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_FALSE(w.Sec->isChecked());
    EXPECT_EQ(testing_support::sqlRows(flags), (QStringList{jumpFinal + "|X", jumpHeat + "|-"}));
}
