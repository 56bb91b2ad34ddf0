// The results window's grid driven through its real widgets: typing and saving marks, a
// refused save, status codes, "Orden y puesto", the timing conversion, the search box,
// the header and cell clicks, a combined sub-event's points and the launchers.
#include "FormResFixture.h"
#include "support/MarkNotices.h"
#include "support/FocusWaits.h"
#include "support/GridEditing.h"
#include "support/SheetNames.h"
#include "support/SqlRows.h"

#include "entries/EntryTables.h"
#include "entries/FormIns.h"
#include "entries/ResultsLink.h"
#include "platform/db/DataControl.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/EventTypeNames.h"
#include "results/FormRes.h"
#include "results/Register.h"
#include "results/ResultsState.h"
#include "shell/FormBusCom.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace results;
using testing_support::choose;
using testing_support::FormResTest;

namespace {

const QString K100 = "T-Mayores-M-100-Manual-Final_A";

class FormResMarksTest : public FormResTest {
protected:
    static QString stored(const QString& column, const QString& athlete,
                          const QString& table = "velocidad_medio_fondo_fondo_tor_atl")
    {
        const auto v = platform::scalar(
            QString("SELECT %1 FROM %2 WHERE id_atl = ?").arg(column, table), {athlete});
        return !v ? QString("<no row>") : v->isNull() ? QString("<null>") : v->toString();
    }
    // A column of the grid's rows, in the order shown.
    static QStringList column(const FormRes& w, const char* field)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        QStringList values;
        for (int r = 0; r < rs.RecordCount(); ++r)
            values << rs.valueAt(r, rs.fieldIndex(QString::fromLatin1(field))).toString();
        return values;
    }
    // The grid's row of `athlete`.
    static int rowOf(const FormRes& w, const QString& athlete)
    {
        return static_cast<int>(column(w, "id_atl").indexOf(athlete));
    }
    // The grid's row of the relay team `team`, and the mark stored for it.
    static int rowOfTeam(const FormRes& w, const QString& team)
    {
        return static_cast<int>(column(w, "Nombre").indexOf(team));
    }
    static QString storedRelayMark(const QString& team)
    {
        return platform::scalar("SELECT ifnull(marca, '<null>') FROM posta_tor_atl WHERE "
                                "Nombre = ?",
                                {team})
            .value_or(QVariant())
            .toString();
    }
    static void moveTo(FormRes& w, int row, int col) { testing_support::moveTo(w.Tabla, row, col); }
    static QString typeInto(FormRes& w, int row, int col, const QString& keys)
    {
        moveTo(w, row, col);
        const QLineEdit* editor = testing_support::typeInto(w.Tabla, row, col, keys);
        return editor ? editor->text() : QString();
    }
    static void click(FormRes& w, int row, int col)
    {
        moveTo(w, row, col);
        emit w.Tabla->clicked(w.DatosModel->index(row, col));
    }
    void lockUpdates(const QString& table = "velocidad_medio_fondo_fondo_tor_atl")
    {
        exec(QString("CREATE TEMP TRIGGER lock_%1 BEFORE UPDATE ON %1 BEGIN "
                     "SELECT RAISE(ABORT, 'tabla bloqueada'); END")
                 .arg(table));
    }
    void unlockUpdates(const QString& table = "velocidad_medio_fondo_fondo_tor_atl")
    {
        exec(QString("DROP TRIGGER lock_%1").arg(table));
    }
    // The window on a new race `event` (its event row `key`, the tournament's `programme`
    // line) under `timing`, Rita its one entry, without a mark; `table` its entries table.
    std::unique_ptr<FormRes> openOnRita(const QString& event, const QString& key,
                                        const QString& programme, const QString& timing,
                                        QString& table)
    {
        const entries::TypeTables tables =
            entries::tablesOfType(platform::eventTypeOfName(event).value_or(QString()));
        table = tables.entries;
        exec(QString("DELETE FROM %1").arg(table));
        exec(QString("INSERT INTO %1 (id_pru, nombre, crono) VALUES (?, ?, ?)").arg(tables.events),
             {key, event, timing});
        exec(QString("INSERT INTO %1 (id_pru, id_atl, id_tor, observacion, marca) VALUES "
                     "(?, 'R1', 'T', 'General', '')")
                 .arg(table),
             {key});
        tournaments::Tournament t = copa(programme + "\r\n");
        t.mayores = key.contains("Mayores");
        t.juveniles = false;
        t.otr = true;
        t.controlpista = timing;
        auto w = std::make_unique<FormRes>();
        EXPECT_TRUE(w->load(t));
        EXPECT_EQ(w->List_pru->currentText(), event);
        return w;
    }
    // Ana in the decathlon's 100 (10.50, 975 points, electronic), entered in the decathlon,
    // the window on her sub-event.
    void openOnDecathlon100(FormRes& w)
    {
        decathlon100("Electronico", "10.50", "975");
        openOnDecathlonSubEvent(w, "Decathlon-100");
        ASSERT_EQ(w.List_Cron_Com->currentText(), "Electronico");
    }
    // Ana 10.52 and Bea 10.31 in the seniors' hand-timed 100, and Carla without a mark.
    void openOn100(FormRes& w)
    {
        seniors100();
        athlete("A3", "Carla", "1992");
        entry("velocidad_medio_fondo_fondo_tor_atl", K100, "A3");
        ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
        ASSERT_EQ(column(w, "nombre"), (QStringList{"Bea", "Ana", "Carla"})) << "no place last";
    }
};

} // namespace

TEST_F(FormResMarksTest, MarksAreTypedInTheEventsFormatAndSavedWhenTheRowIsLeft)
{
    FormRes w;
    openOn100(w);
    ASSERT_EQ(w.Entrada->text(), "99.9");
    EXPECT_EQ(typeInto(w, 2, 6, "1a09"), "10.9") << "the point by itself, a letter refused";
    EXPECT_EQ(typeInto(w, 2, 5, "12345"), "1234");
    EXPECT_EQ(typeInto(w, 2, 7, "345"), "34") << "a lane has two digits";
    answerNext();
    moveTo(w, 2, 18);
    EXPECT_EQ(messages, QStringList{shell::titleCase("El andarivel debe estar entre 1 y 8: 34")})
        << "and is one of the heat's";
    EXPECT_EQ(w.Tabla->currentIndex(), w.DatosModel->index(2, 7)) << "held for correcting";
    EXPECT_EQ(typeInto(w, 2, 7, "7"), "7");
    EXPECT_EQ(typeInto(w, 2, 18, "DQ por linea"), "DQ por linea") << "a remark takes any key";
    EXPECT_EQ(stored("marca", "A3"), "<null>") << "nothing written while the row is edited";
    moveTo(w, 1, 6);
    EXPECT_EQ(stored("marca", "A3"), "10.9");
    EXPECT_EQ(stored("puesto", "A3"), "1234");
    EXPECT_EQ(stored("Andanivel", "A3"), "7");
    EXPECT_EQ(stored("observacion", "A3"), "DQ por linea");
}

TEST_F(FormResMarksTest, DestroyedWithTheFocusInItsGridItRunsNothingOnItself)
{
    auto w = std::make_unique<FormRes>();
    openOn100(*w);
    QTableView* grid = w->Tabla;
    testing_support::destroyWithFocusIn(std::move(w), grid);
}

TEST_F(FormResMarksTest, AFailedSaveShowsTheRealErrorAndKeepsTheEdit)
{
    FormRes w;
    openOn100(w);
    lockUpdates();
    ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(1, 8), "77"));

    answerNext();
    moveTo(w, 2, 8);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("tabla bloqueada")) << messages[0].toStdString();
    EXPECT_EQ(w.Tabla->currentIndex().row(), 1) << "back on the edited row";
    EXPECT_EQ(w.Datos->recordset().currentRow(), 1);

    // Nothing reads the rows over it: a pick is undone, "Recargar", a search and a
    // command stay; each tells why.
    answerNext();
    choose(w.List_Ser, "Serie_1");
    EXPECT_EQ(w.List_Ser->currentText(), "Final_A");
    answerNext();
    w.CmdRelo->trigger();
    answerNext();
    w.dato->setText("Ana");
    w.CmdBus->click();
    answerNext();
    w.CmdOrd->trigger();
    EXPECT_EQ(messages.size(), 5);
    EXPECT_EQ(FormResVars().ClavePru, K100);
    EXPECT_EQ(column(w, "numero"), (QStringList{"", "77", ""}));
    EXPECT_EQ(stored("numero", "A1"), "<null>");
    EXPECT_EQ(stored("puesto", "A3"), "<null>") << "no places over the edit";

    // Closing asks whether to save; the save refused, whether to drop the edit:
    // "Cancelar" keeps the window and the edit.
    QSignalSpy closed(&w, &QDialog::finished);
    answerNext(true);
    answerNext(false);
    w.reject();
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(column(w, "numero"), (QStringList{"", "77", ""}));

    unlockUpdates();
    answerNext(true);
    w.reject();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(stored("numero", "A1"), "77");
    ASSERT_EQ(messages.size(), 8);
    EXPECT_EQ(messages[5], messages[7]);
    EXPECT_TRUE(messages[5].contains("Desea Guardar Los Cambios De La Fila"))
        << messages[5].toStdString();
}

TEST_F(FormResMarksTest, StatusCodesGoIntoTheRemarkOfTheCurrentRow)
{
    FormRes w;
    openOn100(w);
    moveTo(w, 0, 6);
    ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(0, 6), "10.4"));
    w.cmd_ob[2]->click();
    EXPECT_EQ(stored("observacion", "A2"), "DQ");
    EXPECT_EQ(stored("marca", "A2"), "10.4") << "the pending edit is written with it";
    EXPECT_EQ(stored("puesto", "A2"), "01") << "the place stays";
    w.cmd_ob[4]->click();
    EXPECT_EQ(stored("observacion", "A2"), "DNF") << "a later code replaces the earlier";
    moveTo(w, 2, 6);
    w.cmd_ob[1]->click();
    w.cmd_ob[3]->click();
    w.cmd_ob[5]->click();
    EXPECT_EQ(stored("observacion", "A3"), "R");
    EXPECT_EQ(w.cmd_ob[1]->toolTip(), QString::fromUtf8("No se presentó"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FormResMarksTest, OrderAndPlaceNumbersByValueAndShowsThePlaces)
{
    FormRes w;
    openOn100(w);
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '9.98', observacion = 'DNS' "
         "WHERE id_atl = 'A1'");
    athlete("A4", "Dora", "1993");
    entry("velocidad_medio_fondo_fondo_tor_atl", K100, "A4", "10.31");
    w.CmdOrd->trigger();
    EXPECT_EQ(column(w, "nombre"), (QStringList{"Bea", "Dora", "Ana", "Carla"}));
    EXPECT_EQ(column(w, "puesto"), (QStringList{"01", "01", "99", "99"}));
    EXPECT_EQ(stored("puesto", "A1"), "99") << "a runner who did not start has no mark";
    EXPECT_EQ(w.Datos->recordset().currentRow(), 0);
    EXPECT_TRUE(messages.isEmpty());

    // An unreadable mark is named and placed after every valid mark.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '10.3x' WHERE id_atl = 'A4'");
    answerNext();
    w.CmdOrd->trigger();
    EXPECT_EQ(messages, QStringList{shell::titleCase(
                            "Marcas que no se pudieron leer y quedaron sin puesto: Dora (10.3x)")});
    EXPECT_EQ(column(w, "puesto"), (QStringList{"01", "99", "99", "99"}));

    // A failure writes nothing and is told; the grid shows what is stored.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET marca = '10.00' WHERE id_atl = 'A4'");
    lockUpdates();
    messages.clear();
    answerNext();
    w.CmdOrd->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(shell::titleCase("No se pudieron guardar los puestos")));
    EXPECT_EQ(column(w, "puesto"), (QStringList{"01", "99", "99", "99"}));

    // An event without athletes.
    unlockUpdates();
    choose(w.List_Ser, "Serie_2");
    messages.clear();
    answerNext();
    w.CmdOrd->trigger();
    EXPECT_EQ(messages, QStringList{shell::titleCase("No existen Atletas")});
}

// A file another program holds refuses "Orden y puesto" as it refuses every other save: told
// in the secretary's words, in the interface language, and no place written.
TEST_F(FormResMarksTest, OrderAndPlaceRefusedByAFileAnotherProgramHoldsIsToldInWords)
{
    FormRes w;
    openOn100(w);
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puesto = NULL");
    whileHeldInEachLanguage(
        [&w] { w.CmdOrd->trigger(); },
        [this](const char* language, const QString& words) {
            EXPECT_EQ(messages,
                      QStringList{shell::messageText(
                          QStringLiteral("No se pudieron guardar los puestos: %1"), {words})})
                << language;
            EXPECT_EQ(testing_support::sqlRows("SELECT count(*) FROM "
                                               "velocidad_medio_fondo_fondo_tor_atl WHERE "
                                               "puesto IS NOT NULL"),
                      QStringList{"0"});
        });
}

// A combined event's sub-event scores its marks before it places them: a file another
// program holds refuses that as it refuses a plain event's places, told in the same words,
// neither points nor places written; once free, the command scores and places.
TEST_F(FormResMarksTest, OrderAndPlaceOfASubEventRefusedByAHeldFileIsToldInWords)
{
    athlete("A1", "Ana", "1990");
    const QString longJump = "T-Mayores-M-Decathlon-Largo-Final_A";
    event("salto", longJump, "Largo");
    entry("salto_tor_atl", longJump, "A1", "7.20");
    FormRes w;
    openOnDecathlonSubEvent(w, "Decathlon-Largo");
    const QString written = "SELECT ifnull(puntos, '<null>') || '|' || ifnull(puesto, '<null>') "
                            "FROM salto_tor_atl";
    whileHeldInEachLanguage(
        [&w] { w.CmdOrd->trigger(); },
        [&](const char* language, const QString& words) {
            EXPECT_EQ(messages,
                      QStringList{shell::messageText(
                          QStringLiteral("No se pudieron guardar los puestos: %1"), {words})})
                << language;
            EXPECT_EQ(testing_support::sqlRows(written), QStringList{"<null>|<null>"});
        });
    messages.clear();
    w.CmdOrd->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(testing_support::sqlRows(written), QStringList{"862|01"});
}

TEST_F(FormResMarksTest, ConversionMovesTheRoundToTheOtherTimingOrRefusesATakenKey)
{
    FormRes w;
    openOn100(w);
    const QString electronic = "T-Mayores-M-100-Electronico-Final_A";
    // "Cancelar": nothing changes, the grid is read again.
    answerNext(false);
    w.CmdConv->trigger();
    EXPECT_EQ(messages, QStringList{shell::titleCase(
                            QString::fromUtf8("¿ Desea convertir el cronometro a electronico ?"))});
    EXPECT_EQ(stored("id_pru", "A1"), K100);

    answerNext(true);
    w.CmdConv->trigger();
    EXPECT_EQ(stored("id_pru", "A1"), electronic);
    EXPECT_EQ(platform::scalar("SELECT crono FROM velocidad_medio_fondo_fondo WHERE id_pru = ?",
                               {electronic})
                  ->toString(),
              "Electronico");
    EXPECT_EQ(w.List_Crono->currentText(), "Electronico");
    EXPECT_EQ(FormResVars().ClavePru, electronic);
    EXPECT_EQ(w.TitRes->text(), " Mayores-M-100-Electronico-Final_A");
    EXPECT_EQ(w.Entrada->text(), "99.99");
    EXPECT_EQ(column(w, "marca"), (QStringList{"10.31", "10.52", ""})) << "marks keep their text";

    // An hour and a temperature typed on the emptied manual heat made its event row:
    // converting back is not refused for it; the round's own row takes its place, and the
    // typed hour with it, as the round has none. Its own temperature replaces the typed
    // one: that is said first, and "Cancelar" converts nothing.
    exec("UPDATE velocidad_medio_fondo_fondo SET temperatura = '20' WHERE id_pru = ?",
         {electronic});
    choose(w.List_Crono, "Manual");
    ASSERT_EQ(FormResVars().ClavePru, K100);
    ASSERT_EQ(column(w, "nombre"), QStringList{});
    QTest::keyClicks(w.Txt[0], "1030");
    QTest::keyClicks(w.Txt[2], "18");
    ASSERT_TRUE(w.Rut_Act_Inf_Pru());
    const auto heatRows = [] {
        return testing_support::sqlRows(
            "SELECT id_pru, crono, hora, temperatura FROM velocidad_medio_fondo_fondo "
            "ORDER BY id_pru");
    };
    ASSERT_EQ(heatRows(),
              (QStringList{electronic + "|Electronico|<null>|20", K100 + "|Manual|10.30|18"}));
    choose(w.List_Crono, "Electronico");
    messages.clear();
    answerNext(true);
    answerNext(false);
    w.CmdConv->trigger();
    EXPECT_EQ(
        messages,
        (QStringList{
            shell::titleCase(QString::fromUtf8("¿ Desea convertir el cronometro a manual ?")),
            shell::titleCase(
                QString::fromUtf8("En la serie con cronometraje %1 se reemplazará lo escrito: %2. "
                                  "¿ Desea convertir el cronometro ?"))
                .arg("Manual", "Temperatura: 18 por 20")}));
    EXPECT_EQ(stored("id_pru", "A1"), electronic) << "not converted";
    EXPECT_EQ(heatRows(),
              (QStringList{electronic + "|Electronico|<null>|20", K100 + "|Manual|10.30|18"}));
    answerNext(true);
    answerNext(true);
    w.CmdConv->trigger();
    EXPECT_EQ(stored("id_pru", "A1"), K100);
    EXPECT_EQ(heatRows(), QStringList{K100 + "|Manual|10.30|20"});
    answerNext(true);
    w.CmdConv->trigger();
    ASSERT_EQ(stored("id_pru", "A1"), electronic);

    // Back to manual, where a round with athletes has appeared meanwhile: refused, nothing
    // changed.
    event("velocidad_medio_fondo_fondo", K100, "100");
    athlete("A9", "Zoe", "1990");
    entry("velocidad_medio_fondo_fondo_tor_atl", K100, "A9", "10.9");
    messages.clear();
    answerNext(true);
    answerNext();
    w.CmdConv->trigger();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1],
              "La Serie Ya Existe Con El Cronometraje Manual; No Se Convirtio: " + K100)
        << "the key as stored";
    EXPECT_EQ(stored("id_pru", "A1"), electronic);
    EXPECT_EQ(w.List_Crono->currentText(), "Electronico");
}

TEST_F(FormResMarksTest, TheSearchNarrowsTheRowsLiterallyAndAHeaderChoosesItsColumn)
{
    FormRes w;
    openOn100(w);
    exec("UPDATE atleta SET nombre = 'O''Brien_Ana' WHERE id_atl = 'A1'");
    ASSERT_TRUE(w.Rut_CmdReLo());
    w.dato->setText("o'b");
    w.CmdBus->click();
    EXPECT_EQ(column(w, "nombre"), QStringList{"O'Brien_Ana"});
    EXPECT_EQ(w.windowTitle(), "Resultados Copa  1/ 1");
    w.dato->setText("_");
    w.CmdBus->click();
    EXPECT_EQ(column(w, "nombre"), QStringList{"O'Brien_Ana"}) << "\"_\" is itself";
    w.dato->setText("%");
    w.CmdBus->click();
    EXPECT_TRUE(column(w, "nombre").isEmpty());
    EXPECT_FALSE(w.cmd_ob[1]->isEnabled()) << "no row left";
    w.dato->clear();
    w.CmdBus->click();
    EXPECT_EQ(column(w, "nombre").size(), 3);

    // Typing searches from the sixth key on, with the text as it then stands.
    w.dato->setFocus();
    QTest::keyClicks(w.dato, "o'bri");
    EXPECT_EQ(column(w, "nombre").size(), 3);
    QTest::keyClicks(w.dato, "x");
    EXPECT_TRUE(column(w, "nombre").isEmpty());
    QTest::keyClick(w.dato, Qt::Key_Backspace);
    EXPECT_EQ(column(w, "nombre"), QStringList{"O'Brien_Ana"});

    // A header click sorts its column (marks by value) and makes it the searched one.
    w.dato->clear();
    w.CmdBus->click();
    emit w.Tabla->horizontalHeader()->sectionClicked(6);
    EXPECT_EQ(column(w, "marca"), (QStringList{"10.31", "10.52", ""}));
    EXPECT_EQ(w.ColBus(), 6);
    EXPECT_EQ(w.dato->toolTip(), "marca");
    w.dato->setText("10.5");
    w.CmdBus->click();
    EXPECT_EQ(column(w, "nombre"), QStringList{"O'Brien_Ana"});
}

// The seed column's header orders the seeds as the round reads them: the heat result a
// final holds as a seed is that result, the box's "99.9" too; a declared "99.9" stays
// unseeded, after it.
TEST_F(FormResMarksTest, TheSeedHeaderReadsAResultTheFinalHoldsAsThatResult)
{
    const QString table = "velocidad_medio_fondo_fondo_tor_atl";
    const QString heat = "T-Mayores-M-100-Manual-Serie_1";
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    athlete("A3", "Carla", "1992");
    event("velocidad_medio_fondo_fondo", heat, "100");
    event("velocidad_medio_fondo_fondo", K100, "100");
    entry(table, heat, "A3", "99.9", "02", "11.0");
    entry(table, heat, "A2", "10.5", "01", "10.8");
    entry(table, K100, "A1", {}, {}, "99.9");
    entry(table, K100, "A3", {}, {}, "99.9");
    entry(table, K100, "A2", {}, {}, "10.5");
    FormRes w;
    ASSERT_TRUE(w.load(copa("MAYORES-M-100-MANUAL-\r\n")));
    choose(w.List_Ser, "Final_A");
    ASSERT_EQ(column(w, "nombre").size(), 3);
    emit w.Tabla->horizontalHeader()->sectionClicked(
        w.Datos->recordset().fieldIndex(u"mejor_marca"));
    EXPECT_EQ(column(w, "nombre"), (QStringList{"Bea", "Carla", "Ana"}));
}

// The women's 20 km walk is "Marcha 20 Km" in the results lists but "Marcha 20 km" in the
// entries list that named its row, and only the first has a row of the seed box's table.
// The grid reads the seeds under the name the row stores, as the walk's sheet does: the
// "99.99" a sprint's box left there is no seed, after the 1.35.10.00, whether the rows come
// in the event's order or by the seed column's header. An earlier version named the men's
// 50 km walk made from the results window as its list spells it, "Marcha 50 Km", a row of
// the table, where the entries list offers "Marcha 50 km", of none: the name stays, and its
// seeds read as those of a row the entries list named.
TEST_F(FormResMarksTest, SeedsAreReadUnderTheNameTheEventRowStores)
{
    athlete("W1", "Ana", "1990", "F");
    athlete("W2", "Bea", "1991", "F");
    athlete("M1", "Ana", "1990");
    athlete("M2", "Bea", "1991");
    exec("INSERT INTO torneo (id_tor, nombre) VALUES ('T', 'Copa')");
    const struct {
        const char* key;
        const char* stored;
        const char* listed; // the results window's list
        const char* programme;
        const char* athletes[2];
        const char* seed; // of Bea; Ana's is "99.99"
    } walks[] = {
        {"T-Mayores-F-Marcha 20 km-Manual-Final_A",
         "Marcha 20 km",
         "Marcha 20 Km",
         "MAYORES-F-MARCHA 20 KM-MANUAL-\r\n",
         {"W1", "W2"},
         "1.35.10.00"},
        {"T-Mayores-M-Marcha 50 Km-Manual-Final_A",
         "Marcha 50 Km",
         "Marcha 50 Km",
         "MAYORES-M-MARCHA 50 KM-MANUAL-\r\n",
         {"M1", "M2"},
         "3.40.00.00"},
    };
    const QStringList bySeed{"Bea", "Ana"};
    for (const auto& walk : walks) {
        SCOPED_TRACE(walk.stored);
        const QString key = QString::fromUtf8(walk.key);
        exec("INSERT INTO marcha (id_pru, nombre, categoria) VALUES (?, ?, 'Mayores')",
             {key, QString::fromUtf8(walk.stored)});
        entry("marcha_tor_atl", key, walk.athletes[0], {}, {}, "99.99");
        entry("marcha_tor_atl", key, walk.athletes[1], {}, {}, walk.seed);
        EXPECT_EQ(testing_support::sheetNames("Dat_Mar_x_Tor_Pru", key), bySeed);
        FormRes w;
        ASSERT_TRUE(w.load(copa(walk.programme)));
        choose(w.list_sex, QString::fromUtf8(walk.key).section(u'-', 2, 2));
        choose(w.List_pru, walk.listed);
        ASSERT_EQ(w.List_pru->currentText(), walk.listed);
        EXPECT_EQ(column(w, "nombre"), bySeed);
        emit w.Tabla->horizontalHeader()->sectionClicked(
            w.Datos->recordset().fieldIndex(u"mejor_marca"));
        EXPECT_EQ(column(w, "nombre"), bySeed);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(FormResMarksTest, AClickSavesLooksUpTheTeamAndGoesToTheMarkColumn)
{
    FormRes w;
    openOn100(w);
    exec("INSERT INTO club (id_clu, nombre) VALUES ('CLU', 'Club Atletico')");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET club = 'CLU' WHERE id_atl = 'A1'");
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET club = 'ZZZ' WHERE id_atl = 'A2'");
    ASSERT_TRUE(w.Rut_CmdReLo());
    moveTo(w, 1, 8);
    ASSERT_TRUE(w.DatosModel->setData(w.DatosModel->index(1, 8), "12"));
    click(w, 1, 14);
    EXPECT_EQ(stored("numero", "A1"), "12") << "the click writes the row";
    EXPECT_EQ(w.Tabla->toolTip(), "Club Atletico");
    EXPECT_EQ(w.Tabla->currentIndex(), w.DatosModel->index(1, 6));
    click(w, 0, 14);
    EXPECT_EQ(w.Tabla->toolTip(), "No se encontro la descripcion de la sigla ");
    click(w, 0, 13);
    EXPECT_EQ(w.Tabla->toolTip(), "Bea") << "no look-up outside the code columns";
}

TEST_F(FormResMarksTest, ANewMarkOfASubEventIsScoredAgain)
{
    FormRes w;
    openOnDecathlon100(w);
    EXPECT_EQ(typeInto(w, 0, 6, "1100"), "11.00");
    moveTo(w, 0, 8); // leaves the mark: the new mark is unscored
    EXPECT_EQ(column(w, "puntos"), QStringList{" "});
    EXPECT_EQ(stored("puntos", "A1"), "975");
    click(w, 0, 8); // written, back in the mark column and scored
    EXPECT_EQ(stored("puntos", "A1"), "861");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A status code pressed on a sub-event row takes its points at once, and the total drops
// them; a retirement in its place brings them back.
TEST_F(FormResMarksTest, AStatusCodeOnASubEventRowTakesItsPointsAtOnce)
{
    FormRes w;
    openOnDecathlon100(w);
    const auto press = [&](int button) {
        choose(w.List_pru, "Decathlon-100");
        moveTo(w, 0, 8);
        w.cmd_ob[button]->click();
        choose(w.List_pru, "Decathlon"); // the whole event sums its sub-events
        return QStringList{stored("observacion", "A1"), stored("puntos", "A1"),
                           stored("marca", "A1", "combinadas_tor_atl")};
    };
    EXPECT_EQ(press(2), (QStringList{"DQ", " ", "<null>"}));
    EXPECT_EQ(press(5), (QStringList{"R", "975", "0975"}));
    EXPECT_EQ(press(4), (QStringList{"DNF", " ", "<null>"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A road race's last group is its seconds: a time whose seconds reach 60 is refused with
// the notice of its shape when the cell is left by keyboard, the cell keeping its time; one of
// 59 seconds is written.
TEST_F(FormResMarksTest, ARoadRaceTimeWhoseSecondsReachSixtyIsRefused)
{
    roadRaceWomen("40.00", "39.10");
    FormRes w;
    ASSERT_TRUE(w.load(roadRaceCopa()));
    ASSERT_EQ(w.Entrada->text(), "99.99");
    const int mark = w.Datos->recordset().fieldIndex(u"marca");
    answerNext();
    EXPECT_EQ(typeInto(w, 0, mark, "3975"), "39.75");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages,
              QStringList{shell::titleCase("La marca 39.75 no corresponde al formato 99.99 "
                                           "(minutos.segundos; hasta 9:59:59): escriba 45.30 para "
                                           "45:30 y 105.10 o 1.45.10 para 1:45:10")});
    EXPECT_EQ(stored("marca", "W2", "marathon_tor_atl"), "39.10");
    EXPECT_EQ(typeInto(w, 0, mark, "3959"), "39.59");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    moveTo(w, 1, mark);
    EXPECT_EQ(stored("marca", "W2", "marathon_tor_atl"), "39.59");
    EXPECT_EQ(messages.size(), 1);
}

// A hand-timed U18 "Posta 8x100" typed as the watches show its times, in real keys: 1 2 4 5 2
// (a watch's 1:24.52) is refused naming both readings, the cell held and nothing stored (it was
// stored as 12:45.2, and "Orden y puesto" placed the fastest team third); "12.45.2" typed with
// its points is stored as the twelve minutes it says; 0 1 2 4 6, the clock's reading told, is
// stored and placed first.
TEST_F(FormResMarksTest, ARelayOfEightTypedAsTheWatchShowsIsToldBothReadingsAndPlacedFirst)
{
    const QString key = "T-U18-M-Posta 8x100-Manual-Final_A";
    event("posta", key, "Posta 8x100");
    exec("UPDATE posta SET crono = 'Manual'");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, Nombre, marca) VALUES "
         "(?, 'T', '/Azul', '01.26.3'), (?, 'T', '/Rojo', '01.28.0'), (?, 'T', '/Verde', NULL)",
         {key, key, key});
    tournaments::Tournament t = copa("U18-M-POSTA 8X100-MANUAL-\r\n");
    t.mayores = t.juveniles = false;
    t.menores = true;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(w.List_pru->currentText(), "Posta 8x100");
    ASSERT_EQ(w.Entrada->text(), "99.99.9");
    const int mark = w.Datos->recordset().fieldIndex(u"marca");
    const auto verde = [&w] { return rowOfTeam(w, "/Verde"); };
    const auto storedVerde = [] { return storedRelayMark("/Verde"); };
    answerNext();
    EXPECT_EQ(typeInto(w, verde(), mark, "12452"), "12.45.2");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{shell::messageText(
                            kZeroLeftOutOrPointsTenths,
                            {"12.45.2", "99.99.9", "01.24.6", "1:24.6", "12.45.2", "12:45.2"})});
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(storedVerde(), "<null>");

    messages.clear();
    EXPECT_EQ(typeInto(w, verde(), mark, "12.45.2"), "12.45.2");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(storedVerde(), "12.45.2") << "typed with its points: the minutes it says";
    EXPECT_EQ(typeInto(w, verde(), mark, "01246"), "01.24.6");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(storedVerde(), "01.24.6");
    w.CmdOrd->trigger();
    EXPECT_EQ(column(w, "Nombre"), (QStringList{"/Verde", "/Azul", "/Rojo"}));
    EXPECT_EQ(column(w, "puesto"), (QStringList{"01", "02", "03"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A masters' hand-timed "Posta 4x1500" in the results grid, in real keys: the grid types
// "99.99.9" (it typed the 1500 m's "9.99.9", where 1 5 2 3 4 gave "1.52.34", told "escriba
// 1.52.4"); 1 5 2 3 4 is stored as 15:23.4 and 3 2 1 5 4 as 32:15.4, half an hour no bound.
// A mark stored under the former format keeps its value: "9.58.3" is placed first, then the
// new marks and a stored "16.02.41" in their order.
TEST_F(FormResMarksTest, AMastersRelayOfFourTimes1500TypesItsTimesAndPlacesAnOlderMark)
{
    const QString key = "T-35-39-M-Posta 4x1500-Manual-Final_A";
    event("posta", key, "Posta 4x1500");
    exec("UPDATE posta SET crono = 'Manual'");
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, Nombre, marca) VALUES "
         "(?, 'T', '/Antes', '9.58.3'), (?, 'T', '/Foto', '16.02.41'), (?, 'T', '/Verde', NULL), "
         "(?, 'T', '/Gris', NULL)",
         {key, key, key, key});
    tournaments::Tournament t = copa("35-39-M-POSTA 4X1500-MANUAL-\r\n");
    t.mayores = t.juveniles = false;
    t.wma = true;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(w.List_pru->currentText(), "Posta 4x1500");
    ASSERT_EQ(w.Entrada->text(), "99.99.9");
    const int mark = w.Datos->recordset().fieldIndex(u"marca");
    EXPECT_EQ(typeInto(w, rowOfTeam(w, "/Verde"), mark, "15234"), "15.23.4");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(storedRelayMark("/Verde"), "15.23.4");
    EXPECT_EQ(typeInto(w, rowOfTeam(w, "/Gris"), mark, "32154"), "32.15.4");
    QTest::keyClick(w.Tabla->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(storedRelayMark("/Gris"), "32.15.4");
    w.CmdOrd->trigger();
    EXPECT_EQ(column(w, "Nombre"), (QStringList{"/Antes", "/Verde", "/Foto", "/Gris"}));
    EXPECT_EQ(column(w, "puesto"), (QStringList{"01", "02", "03", "04"}));
    EXPECT_EQ(storedRelayMark("/Antes"), "9.58.3");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// A hand-timed road race types its seconds in the results grid, as an electronically timed
// one does: "Ruta 21K" under "Manual" shows "99.99.99", keys 0 1 0 5 3 9 give "01.05.39"
// and 0 1 0 5 3 5 "01.05.35"; "Orden y puesto" places a result stored in the former
// hand-timed shape, "01.05.3" (1:05:30), first, then 1:05:35 and 1:05:39.
TEST_F(FormResMarksTest, AHandTimedRoadRaceTypesItsSecondsAndPlacesThem)
{
    const QString key = "T-Mayores-M-Ruta 21K-Manual-Final_A";
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    athlete("A3", "Carla", "1992");
    event("velocidad_medio_fondo_fondo", key, "Ruta 21K");
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "A1");
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "A2");
    entry("velocidad_medio_fondo_fondo_tor_atl", key, "A3", "01.05.3");
    tournaments::Tournament t = copa("MAYORES-M-RUTA 21K-MANUAL-\r\n");
    t.otr = true;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    ASSERT_EQ(w.List_pru->currentText(), "Ruta 21K");
    ASSERT_EQ(w.Entrada->text(), "99.99.99");
    const int mark = w.Datos->recordset().fieldIndex(u"marca");
    EXPECT_EQ(typeInto(w, rowOf(w, "A1"), mark, "010539"), "01.05.39");
    moveTo(w, rowOf(w, "A3"), mark);
    EXPECT_EQ(typeInto(w, rowOf(w, "A2"), mark, "010535"), "01.05.35");
    moveTo(w, rowOf(w, "A3"), mark);
    EXPECT_EQ(stored("marca", "A1"), "01.05.39");
    EXPECT_EQ(stored("marca", "A2"), "01.05.35");
    w.CmdOrd->trigger();
    EXPECT_EQ(column(w, "nombre"), (QStringList{"Carla", "Bea", "Ana"}));
    EXPECT_EQ(column(w, "puesto"), (QStringList{"001", "002", "003"}));
    const platform::MarkReader reader = platform::eventMarkReader("Ruta 21K");
    EXPECT_EQ(reader.value(QStringLiteral("01.05.35")), 3935);
    EXPECT_EQ(reader.value(QStringLiteral("01.05.39")), 3939);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(FormResMarksTest, OrderAndPlaceOfASubEventScoresEveryMarkOfARowNotWithdrawn)
{
    // The heptathlon's 800 as a file or another window may leave it: a mark without
    // points, a mark whose points are stale, a disqualified runner, one without a mark.
    const QString key = "T-Mayores-F-Heptathlon-800-Final_A";
    event("velocidad_medio_fondo_fondo", key, "800");
    exec("UPDATE velocidad_medio_fondo_fondo SET crono = 'Electronico'");
    const struct {
        const char* id;
        const char* mark;
        const char* remark;
        QVariant points;
    } rows[] = {{"F1", "2.08.51", "", QVariant()},
                {"F2", "2.10.00", "", "999"},
                {"F3", "2.20.00", "DQ", "950"},
                {"F4", "", "", QVariant()}};
    for (const auto& r : rows) {
        athlete(r.id, r.id, "1995", "F");
        entry("velocidad_medio_fondo_fondo_tor_atl", key, r.id, r.mark);
        exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET observacion = ?, puntos = ? "
             "WHERE id_atl = ?",
             {QString(r.remark), r.points, QString(r.id)});
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor) VALUES "
             "('T-Mayores-F-Heptathlon', ?, 'T')",
             {QString(r.id)});
    }
    tournaments::Tournament t = copa("MAYORES-F-HEPTATHLON-\r\n");
    t.juveniles = false;
    FormRes w;
    ASSERT_TRUE(w.load(t));
    choose(w.list_sex, "F");
    choose(w.List_pru, "Heptathlon-800");
    w.CmdOrd->trigger();
    EXPECT_EQ(stored("puntos", "F1"), "987");
    EXPECT_EQ(stored("puntos", "F2"), "965") << "scored again from its mark";
    EXPECT_NE(stored("puntos", "F3"), "824") << "a withdrawn row's mark is not scored";
    EXPECT_EQ(stored("puntos", "F4"), "<null>");
    EXPECT_EQ(column(w, "puntos").mid(0, 2), (QStringList{"987", "965"})) << "shown";

    // The heptathlon's total counts them at once.
    choose(w.List_pru, "Heptathlon");
    w.CmdOrd->trigger();
    EXPECT_EQ(testing_support::sqlRows("SELECT id_atl, marca FROM combinadas_tor_atl WHERE "
                                       "id_atl IN ('F1', 'F2') ORDER BY id_atl"),
              (QStringList{"F1|0987", "F2|0965"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // Places that cannot be written: the points scored first are not kept either.
    exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET puntos = NULL, puesto = NULL "
         "WHERE id_atl = 'F1'");
    choose(w.List_pru, "Heptathlon-800");
    exec("CREATE TEMP TRIGGER lock_places BEFORE UPDATE OF puesto ON "
         "velocidad_medio_fondo_fondo_tor_atl BEGIN SELECT RAISE(ABORT, 'tabla bloqueada'); END");
    const QStringList before = testing_support::sqlRows(
        "SELECT * FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid");
    answerNext();
    w.CmdOrd->trigger();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(testing_support::sqlRows(
                  "SELECT * FROM velocidad_medio_fondo_fondo_tor_atl ORDER BY rowid"),
              before);
}

TEST_F(FormResMarksTest, RoadRaceGridsKeepTheClassInTheRemark)
{
    roadRaceWomen("40.00", "39.10");
    FormRes w;
    ASSERT_TRUE(w.load(roadRaceCopa()));
    ASSERT_EQ(w.Datos->recordset().RecordCount(), 2);
    for (int i = 1; i <= 5; ++i)
        EXPECT_FALSE(w.cmd_ob[i]->isEnabled());
    const int remark = w.Datos->recordset().fieldIndex(u"observacion");
    EXPECT_FALSE(w.DatosModel->flags(w.DatosModel->index(0, remark)) & Qt::ItemIsEditable);

    w.CmdOrd->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(column(w, "puesto"), (QStringList{"001", "002"}));
    EXPECT_EQ(column(w, "nombre"), (QStringList{"Xena", "Wanda"}));

    // The search keeps to the category's rows.
    choose(w.list_Cat, "F-50-54");
    ASSERT_EQ(column(w, "nombre"), QStringList{"Xena"});
    w.dato->setText("a");
    w.CmdBus->click();
    EXPECT_EQ(column(w, "nombre"), QStringList{"Xena"});
}

TEST_F(FormResMarksTest, InscripcionesOpensTheEntriesWindowOnThisEvent)
{
    registerWindows();
    FormRes w;
    openOn100(w);
    EXPECT_TRUE(w.CmdIns->isEnabled());
    choose(w.List_Ser, "Serie_2");
    const entries::ResultsSelection shown = entries::resultsLink().selection();
    EXPECT_EQ(QStringList({shown.category, shown.sex, shown.event, shown.timing.value_or("-"),
                           shown.round}),
              (QStringList{"Mayores", "M", "100", "Manual", "Serie_2"}));
    seams.onNext<entries::FormIns>([](entries::FormIns& ins) {
        EXPECT_EQ(ins.List_pru->currentText(), "100");
        EXPECT_FALSE(ins.CmdResIns->isEnabled());
        return int(QDialog::Rejected);
    });
    w.CmdIns->trigger();
    EXPECT_EQ(seams.shownWindows, QStringList{"entries::FormIns"});

    // The list buttons open the list search box on their list.
    seams.onNext<shell::FormBusCom>([&w](shell::FormBusCom& box) {
        EXPECT_EQ(box.drivenList(), w.List_pru);
        return int(QDialog::Rejected);
    });
    w.CmdBusPru->click();
}

TEST_F(FormResMarksTest, DestroyingTheWindowWhileTheGridHasTheFocusRunsNoHandlerOnIt)
{
    // The base class's destructor moves the focus out of the grid when the window is no
    // longer a results window; the sanitizing build reports a handler that still runs.
    auto w = std::make_unique<FormRes>();
    openOn100(*w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    typeInto(*w, 2, 6, "109");
    ASSERT_TRUE(testing_support::eventually(
        [&w] { return w->Tabla->isAncestorOf(QApplication::focusWidget()); },
        "the focus in the cell being typed"));
    w.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// A race read in whole seconds takes a finisher past its format's top in the grid: keys as
// many as the format's digits are read as today, one key more as the clock shows the time
// (the points laid again as it comes), a point typed where the typing laid none moves it,
// and the cell stores the time in the shape every reader reads, the first field as wide as
// it needs ("105.10" for 1:45:10 in a 10 km road race, "10.30.00" for ten and a half hours
// in a long trail). Refused, a text is told with the shape to type, nothing stored. The
// same keys reach "Carrera Montaña 15 km", which has no row of the seed box.
TEST_F(FormResMarksTest, AFinisherPastTheTopOfARaceReadInWholeSecondsIsTypedAndStored)
{
    const struct {
        const char *event, *programme, *key; // the programme and key: a new race's first row
        const char* keys;
        const char* shown;  // the cell as typed
        const char* stored; // nothing: refused
        double value;
    } cases[] = {
        {"10 kms Marathon", "F-GENERAL-F-10 KMS MARATHON-ELECTRONICO-",
         "T-F-General-F-10 kms Marathon-Electronico-Final_A", "14510", "1.45.10", "105.10", 6310},
        {"10 kms Marathon", "", "", "10230", "1.02.30", "62.30", 3750},
        {"10 kms Marathon", "", "", "1.45.10", "1.45.10", "105.10", 6310},
        {"10 kms Marathon", "", "", "1.35.35", "1.35.35", "95.35", 5735},
        {"10 kms Marathon", "", "", "105.10", "105.10", "105.10", 6310},
        {"10 kms Marathon", "", "", "4530", "45.30", "45.30", 2730},
        {"10 kms Marathon", "", "", "10500", "1.05.00", "65.00", 3900},
        {"10 kms Marathon", "", "", "014510", "01.45.10", "105.10", 6310},
        {"10 kms Marathon", "", "", "453", "45.3", nullptr, 0},
        {"10 kms Marathon", "", "", "1.353", "1.35.3", nullptr, 0},    // the point after two
        {"10 kms Marathon", "", "", "102030", "10.20.30", nullptr, 0}, // past 9:59:59
        {"Long trail", "MAYORES-M-LONG TRAIL-ELECTRONICO-",
         "T-Mayores-M-Long trail-Electronico-Final_A", "103000", "10.30.00", "10.30.00", 37800},
        {"Long trail", "", "", "123000", "12.30.00", "12.30.00", 45000},
        {"Long trail", "", "", "10.30.00", "10.30.00", "10.30.00", 37800},
        {"Long trail", "", "", "21530", "2.15.30", "2.15.30", 8130},
        {"Long trail", "", "", "1030000", "103.00.00", nullptr, 0},
        {"Carrera Montaña 15 km", "MAYORES-M-CARRERA MONTAÑA 15 KM-ELECTRONICO-",
         "T-Mayores-M-Carrera Montaña 15 km-Electronico-Final_A", "14510", "1.45.10", "105.10",
         6310},
        {"Carrera Montaña 15 km", "", "", "5809", "58.09", "58.09", 3489},
    };
    athlete("R1", "Rita", "1990", "F");
    std::unique_ptr<FormRes> w;
    QString table;
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        SCOPED_TRACE(event.toStdString() + " " + c.keys);
        if (*c.programme) {
            w.reset();
            w = openOnRita(event, QString::fromUtf8(c.key), QString::fromUtf8(c.programme),
                           "Electronico", table);
            ASSERT_EQ(w->List_pru->currentText(), event);
        }
        const int mark = w->Datos->recordset().fieldIndex(u"marca");
        const QString before = stored("marca", "R1", table);
        messages.clear();
        if (!c.stored)
            answerNext();
        EXPECT_EQ(typeInto(*w, 0, mark, c.keys), c.shown);
        QTest::keyClick(w->Tabla->focusWidget(), Qt::Key_Return);
        if (!c.stored) {
            // Told the shape to type, the cell held; Escape gives back its value.
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(": Escriba")) << messages[0].toStdString();
            QTest::keyClick(w->Tabla->focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(stored("marca", "R1", table), before);
            continue;
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        EXPECT_EQ(stored("marca", "R1", table), c.stored);
        EXPECT_EQ(column(*w, "marca").value(0), c.stored) << "the cell shows what is stored";
        EXPECT_EQ(platform::eventMarkReader(event).value(QString::fromLatin1(c.stored)), c.value);
    }
}

// The long trail's finishers are placed by their times: ten and a half hours after two
// hours and a quarter, where the tenth key dropped once stored 1:03:00 and placed it first.
TEST_F(FormResMarksTest, ALongTrailPlacesAFinisherOfTenHoursLast)
{
    const QString key = "T-Mayores-M-Long trail-Electronico-Final_A";
    const entries::TypeTables tables =
        entries::tablesOfType(platform::eventTypeOfName("Long trail").value_or(QString()));
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    exec(QString("INSERT INTO %1 (id_pru, nombre, crono) VALUES (?, 'Long trail', 'Electronico')")
             .arg(tables.events),
         {key});
    for (const char* a : {"A1", "A2"})
        exec(QString("INSERT INTO %1 (id_pru, id_atl, id_tor, observacion, marca) VALUES "
                     "(?, ?, 'T', 'General', '')")
                 .arg(tables.entries),
             {key, a});
    tournaments::Tournament t = copa("MAYORES-M-LONG TRAIL-ELECTRONICO-\r\n");
    t.juveniles = false;
    t.otr = true;
    t.controlpista = "Electronico";
    FormRes w;
    ASSERT_TRUE(w.load(t));
    const int mark = w.Datos->recordset().fieldIndex(u"marca");
    EXPECT_EQ(typeInto(w, rowOf(w, "A1"), mark, "103000"), "10.30.00");
    moveTo(w, rowOf(w, "A2"), mark);
    EXPECT_EQ(typeInto(w, rowOf(w, "A2"), mark, "21530"), "2.15.30");
    moveTo(w, rowOf(w, "A1"), mark);
    w.CmdOrd->trigger();
    EXPECT_EQ(column(w, "nombre"), (QStringList{"Bea", "Ana"}));
    EXPECT_EQ(column(w, "marca"), (QStringList{"2.15.30", "10.30.00"}));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Real keys into the results grid's mark cell: a key past the full cell is taken and its text
// refused naming the shape, the cell held and nothing stored, never a time short of the key
// (3:45.12 typed with a zero too many was "0.34.51", placed first); keys laid to 84 minutes in
// a 3000 m are told the zero they left out, while typed with its points the time is stored;
// keys whose minutes are no time are told the clock's reading; the text each notice proposes,
// typed, is stored.
TEST_F(FormResMarksTest, AKeyPastAFullMarkCellIsToldAndNeverDropped)
{
    const struct {
        const char *event, *timing, *keys, *shown;
        const QString* notice; // nothing: stored as shown
        QStringList values;
    } cases[] = {
        {"1500", "Electronico", "034512", "0.34.512", &kMinutesHundredthsShape,
         {"0.34.512", "9.99.99"}},
        {"1500", "Electronico", "34512", "3.45.12", nullptr, {}},
        {"400", "Manual", "04053", "0.40.53", &kHandTimedFourHundredShape,
         QStringList{"0.40.53", "9.99.9"} + kHandTimedFourHundredItems},
        {"400", "Manual", "0405", "0.40.5", nullptr, {}},
        {"Marcha 20 Km", "Manual", "0125304", "0.12.53.04", &kWalkTenthsShape,
         {"0.12.53.04", "9.99.99.9"}},
        {"Marcha 20 Km", "Manual", "125304", "1.25.30.4", nullptr, {}},
        {"3000", "Electronico", "84532", "84.53.2", &kZeroLeftOutOrPoints,
         {"84.53.2", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"3000", "Electronico", "75012", "75.01.2", &kZeroLeftOutOrPoints,
         {"75.01.2", "99.99.99", "07.50.12", "7:50.12", "75.01.20", "75:01.20"}},
        {"3000", "Electronico", "845320", "84.53.20", &kZeroLeftOutOrPoints,
         {"84.53.20", "99.99.99", "08.45.32", "8:45.32", "84.53.20", "84:53.20"}},
        {"3000", "Electronico", "084532", "08.45.32", nullptr, {}},
        {"3000", "Electronico", "84.53.20", "84.53.20", nullptr, {}},
        {"3000", "Manual", "84532", "84.53.2", &kZeroLeftOutOrPointsTenths,
         {"84.53.2", "99.99.9", "08.45.4", "8:45.4", "84.53.2", "84:53.2"}},
        // A watch's 8:47.65: 76 seconds of minutes, told the clock's reading up to the tenth.
        {"3000", "Manual", "84765", "84.76.5", &kLeadingZero, {"84.76.5", "99.99.9", "08.47.7"}},
        {"3000", "Manual", "08477", "08.47.7", nullptr, {}},
        {"Ruta 21K", "Manual", "0105355", "01.05.355", &kRoadHoursShape,
         {"01.05.355", "99.99.99"}},
        {"Ruta 21K", "Manual", "01.05.355", "01.05.355", &kRoadHoursShape,
         {"01.05.355", "99.99.99"}},
        {"Ruta 21K", "Manual", "010535", "01.05.35", nullptr, {}},
    };
    athlete("R1", "Rita", "1990", "F");
    std::unique_ptr<FormRes> w;
    QString table, shownEvent;
    for (const auto& c : cases) {
        const QString event = QString::fromUtf8(c.event);
        const QString timing = QString::fromLatin1(c.timing);
        SCOPED_TRACE(event.toStdString() + " " + c.timing + " " + c.keys);
        if (event + timing != shownEvent) {
            shownEvent = event + timing;
            w.reset();
            w = openOnRita(event, QString("T-Mayores-M-%1-%2-Final_A").arg(event, timing),
                           QString("MAYORES-M-%1-%2-").arg(event.toUpper(), timing.toUpper()),
                           timing, table);
            ASSERT_EQ(w->List_pru->currentText(), event);
        }
        const int mark = w->Datos->recordset().fieldIndex(u"marca");
        const QString before = stored("marca", "R1", table);
        messages.clear();
        if (c.notice)
            answerNext();
        EXPECT_EQ(typeInto(*w, 0, mark, c.keys), c.shown);
        QTest::keyClick(w->Tabla->focusWidget(), Qt::Key_Return);
        if (c.notice) {
            EXPECT_EQ(messages, QStringList{shell::messageText(*c.notice, c.values)});
            QTest::keyClick(w->Tabla->focusWidget(), Qt::Key_Escape);
            EXPECT_EQ(stored("marca", "R1", table), before);
            continue;
        }
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        EXPECT_EQ(stored("marca", "R1", table), c.shown);
    }
}
