// The marks browser driven through its real widgets: its modes, the title line, the year
// and count boxes, the search box, code look-ups, header sorting, the translated twins and
// its openers.
#include "MarksFixture.h"
#include "marks/MarksBrowser.h"
#include "marks/Register.h"
#include "platform/db/DataControl.h"
#include "platform/db/RecordsetModel.h"
#include "reports/FormRep.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "shell/ModuleState.h"
#include "support/FocusWaits.h"
#include "support/WindowLists.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace marks;
using testing_support::choose;
using testing_support::items;

namespace {

const QString kRaces = QStringLiteral("velocidad_medio_fondo_fondo");
const QString kRaceEntries = QStringLiteral("velocidad_medio_fondo_fondo_tor_atl");

// Seeds 23 sprint marks, more than the 20 the lists show, so the cut can be seen. Each test opens
// a browser on them with open(), drives its widgets, and reads the result from the title, the tool
// tip, the details box or the recordset. Message and report windows are answered by handlers armed
// beforehand.
class MarksBrowserTest : public testing_support::MarksTest {
protected:
    // The men's 100 m of this year (the clock says 2026): "Corredor 01" .. "Corredor 22" in
    // 10.01 .. 10.22 at Copa (CBA), and O'Neil's 9.90 at a second meeting (MZA).
    void SetUp() override
    {
        MarksTest::SetUp();
        tournament("T1", "10/03/2026");
        tournament("T2", "12/03/2026", "-", "MZA");
        exec("INSERT INTO club (id_clu, nombre) VALUES ('C1', 'Norte'), ('O''H', 'O''Higgins')");
        exec("INSERT INTO lugar (nombre, Informacion) VALUES ('MZA', 'Mendoza')");
        const QString final = "T1-U23-M-100-Electronico-Final_A";
        eventRow(kRaces, final, "100", "10/03/2026",
                 {{"crono", "Electronico"}, {"viento", "+1.0"}, {"ser_semi_final", "Final_A"}});
        for (int i = 1; i <= 22; ++i) {
            // Padding to two digits keeps marks and numbers in step: 1 gives key A01 and mark
            // 10.01. Unpadded it would give 10.1, which as a value equals the 10.10 of the tenth
            // runner.
            const QString key = QStringLiteral("A%1").arg(i, 2, 10, QChar('0'));
            athlete(key, QStringLiteral("Corredor %1").arg(i, 2, 10, QChar('0')), "M", "2004");
            // Corredor 02 gets the club code ZZ, which is not in the club table, so one row near
            // the top has a code without a description.
            entry(kRaceEntries, final, "T1", key, QStringLiteral("10.%1").arg(i, 2, 10, QChar('0')),
                  {{"Club", i == 2 ? "ZZ" : "C1"}});
        }
        const QString heat = "T2-U23-M-100-Electronico-Serie_1";
        eventRow(kRaces, heat, "100", "12/03/2026",
                 {{"crono", "Electronico"}, {"viento", "+0.5"}, {"ser_semi_final", "Serie_1"}});
        // The name and the club code both hold a quote, and 9.90 puts this athlete first.
        // Searches, tool tips and look-ups on the first row therefore have to cope with it.
        athlete("ON", "O'Neil", "M", "2004");
        entry(kRaceEntries, heat, "T2", "ON", "9.90", {{"Club", "O'H"}});
    }
    void TearDown() override
    {
        // Launchers and results commands are registered globally by the menu test. Clearing them
        // here keeps them out of the next test.
        shell::clearLaunchers();
        results::clearResultsCommands();
        MarksTest::TearDown();
    }
    // The browser of `auxMarca` on the men's U23 100 m.
    std::unique_ptr<FormDetMar> open(const QString& auxMarca)
    {
        // The browser takes its mode from this shared field, so it is set before the window is
        // built and loaded.
        shell::FormMen().AuxMarca = auxMarca;
        auto w = std::make_unique<FormDetMar>();
        w->load();
        // Category and sex stay as load() leaves them, U23 and M, which are those of the seeded
        // events.
        choose(w->List_pru, "100");
        return w;
    }
    // Focus checks need the window to be the active one. A failed ASSERT leaves only this helper,
    // not the test that called it.
    static void showActive(FormDetMar& w)
    {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    // Reads the cells by row number through a const reference, so the current row, and with it the
    // title and the details, stays where it is.
    static QStringList column(const FormDetMar& w, int field)
    {
        const platform::Recordset& rs = w.Datos->recordset();
        QStringList values;
        for (int r = 0; r < rs.RecordCount(); ++r)
            values << rs.valueAt(r, field).toString();
        return values;
    }
    // Moves the table's current cell, from which the browser has to follow with title, tool tip
    // and details. Rows count from 0, so row 2 is "3/20" in the title.
    static void goToRow(FormDetMar& w, int row, int column = 0)
    {
        w.Tabla->setCurrentIndex(w.DatosModel->index(row, column));
    }
    // Answers the next message window, keeping its text.
    void answerNotice(QString* text)
    {
        // Each call answers one message window, so a test arms it again before every notice it
        // expects. The string behind the pointer must live until that window has opened.
        seams.onNext<shell::FormAten>([text](shell::FormAten& m) {
            *text = m.men();
            return 0;
        });
    }
};

TEST_F(MarksBrowserTest, RankingShowsPositionNameAndDetails)
{
    const auto w = open("RANKING");
    // Of the 23 seeded marks 20 are listed, and the browser starts on the first.
    EXPECT_EQ(w->windowTitle(), "Ranking 1/20");
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 20);
    EXPECT_TRUE(w->Inf_Atl->isVisibleTo(w.get()));
    EXPECT_EQ(w->Tabla->toolTip(), "O'Neil");
    // The box returns plain line feeds where the details text was built with CR LF. ARG has no row
    // in the federation table, which leaves its trailing blank, and the date has no year because
    // the list is annual.
    EXPECT_EQ(w->Inf_Atl->toPlainText(),
              "Sigla-Lugar: MZA Mendoza\nClub: O'HO'Higgins\nAsociacion: A1\n"
              "Fed.Provincial: BA\nFed.Nacional: ARG \nViento: +0.5\nSerie: Serie_1\n"
              "Fecha: 12/03\nx: modifique este registro a traves del torneo\n");
    // The third row is Corredor 02, as O'Neil's 9.90 comes before 10.01. Here neither code has a
    // description: ZZ is no stored club, and of the places only MZA is stored.
    goToRow(*w, 2);
    EXPECT_EQ(w->windowTitle(), "Ranking 3/20");
    EXPECT_EQ(w->Tabla->toolTip(), "Corredor 02");
    EXPECT_TRUE(w->Inf_Atl->toPlainText().startsWith("Sigla-Lugar: CBA \nClub: ZZ\n"));
    // Layout R: mark, name, day, month, year; the key hidden.
    EXPECT_EQ(testing_support::shownHeaders(w->Tabla),
              (QStringList{"Marca", "Nombre", "Dia", "Mes", "Año"}))
        << "the mark's column by its word, whatever the statement names it";
    EXPECT_EQ(w->TitIns->text(),
              " U23-M-100- Electronico-SUDAMERICAIncluyendo Sub CategoriasEstadio Descubierto");
    // An event with no marks: no row, so no caption number and no details of the last one.
    choose(w->List_pru, "200");
    EXPECT_EQ(w->windowTitle(), "Ranking");
    EXPECT_EQ(w->Inf_Atl->toPlainText(), "");
    EXPECT_EQ(w->Tabla->toolTip(), "");
}

TEST_F(MarksBrowserTest, MarksAndRecordsModes)
{
    const auto marks = open("MARCAS");
    EXPECT_EQ(marks->windowTitle(), "Marcas 1/20");
    EXPECT_FALSE(marks->Inf_Atl->isVisibleTo(marks.get()));
    EXPECT_EQ(marks->Inf_Atl->toPlainText(), "");
    EXPECT_EQ(marks->Tabla->toolTip(), "O'Neil");
    EXPECT_TRUE(marks->TxtMar->isVisibleTo(marks.get()));
    // A search looks in the column with this number. At opening it is 2, the name in the marks
    // layout; in the ranking layout the name is column 1.
    EXPECT_EQ(marks->ColBus(), 2);
    const QStringList shown = testing_support::shownHeaders(marks->Tabla);
    // For a sprint all 16 columns are shown, wind and birth date included; a throw would hide the
    // wind.
    EXPECT_EQ(shown.size(), 16);
    EXPECT_EQ(shown.first(), "marca");

    const auto records = open("RECORDS");
    EXPECT_EQ(records->windowTitle(), "Records 1/1");
    EXPECT_FALSE(records->Mar->isVisibleTo(records.get()));
    EXPECT_FALSE(records->TxtMar->isVisibleTo(records.get()));
    EXPECT_FALSE(records->Inf_Atl->isVisibleTo(records.get()));
    // Records keep only the best mark of the event, so the 23 seeded marks come down to O'Neil's
    // and the title reads 1/1.
    EXPECT_EQ(column(*records, 0), QStringList{"9.90"});
    // Without the timing list the title line has no timing.
    choose(records->List_pru, "Posta 4x100");
    // Coming from the relay, the high jump must hide the timing list. In the title line below the
    // timing and its hyphen are gone while the blank before them stays.
    choose(records->List_pru, "Alto");
    EXPECT_FALSE(records->List_Crono->isVisibleTo(records.get()));
    EXPECT_EQ(records->TitIns->text(),
              " U23-M-Alto- SUDAMERICAIncluyendo Sub CategoriasEstadio Descubierto");
}

TEST_F(MarksBrowserTest, YearAndCountBoxesKeepTheFocusOnABadText)
{
    const auto w = open("MARCAS");
    showActive(*w);
    int loads = 0;
    // Counts only the resets that leave the recordset open. A reset with the recordset closed adds
    // 0, so closing and opening again for one query would count as one load.
    QObject::connect(&w->Datos->recordset(), &platform::Recordset::resetDone, w.get(),
                     [&loads, &w] { loads += w->Datos->recordset().isOpen(); });
    QString notice;
    // Armed before the Tab key, because the notice opens while the focus is leaving the box.
    answerNotice(&notice);
    w->TxtAnio->setFocus();
    w->TxtAnio->selectAll();
    QTest::keyClicks(w->TxtAnio, "202");
    QTest::keyClick(w->TxtAnio, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(notice, "El Año Debe Tener 4 Digitos");
    EXPECT_TRUE(testing_support::focusOn(w->TxtAnio));
    // A refused year must not start a query; the rows on show stay as they were.
    EXPECT_EQ(loads, 0);
    // A valid year loads once; Enter moves on as Tab does.
    w->TxtAnio->selectAll();
    QTest::keyClicks(w->TxtAnio, "2025");
    QTest::keyClick(w->TxtAnio, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 20) << "2025 or 2026";
    EXPECT_TRUE(testing_support::focusOn(w->TxtAnio2));
    w->TxtAnio2->selectAll();
    // With both boxes on 2025 none of the seeded marks is left, as they all date from 2026. The
    // load still takes place and counts as the second.
    QTest::keyClicks(w->TxtAnio2, "2025");
    QTest::keyClick(w->TxtAnio2, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 0);

    answerNotice(&notice);
    w->TxtMar->setFocus();
    w->TxtMar->selectAll();
    // Four characters are no rule here: "05" is refused for its leading zero, as in
    // countTextAccepted().
    QTest::keyClicks(w->TxtMar, "05");
    QTest::keyClick(w->TxtMar, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(notice, "El Nº De Marca Debe Ser Mayor Que 1");
    EXPECT_TRUE(testing_support::focusOn(w->TxtMar));
    // The focus coming back to a refused box must not raise a second notice; a window nobody armed
    // an answer for would be counted here.
    EXPECT_EQ(seams.unexpectedModals, 0);
}

TEST_F(MarksBrowserTest, SearchStartsOnTheSixthKeyAndTakesQuotes)
{
    const auto w = open("RANKING");
    showActive(*w);
    w->dato->setFocus();
    QTest::keyClicks(w->dato, "Corre");
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 20) << "five keys search nothing";
    // The search runs on the text as it was before this key. It looks only within the 20 listed
    // rows: O'Neil drops out and Corredor 01 to 19 remain, although 22 runners of that name are
    // stored.
    QTest::keyClicks(w->dato, "x");
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 19) << "the sixth key searches 'Corre'";
    EXPECT_EQ(w->windowTitle(), "Ranking 1/19");
    // An empty box and Enter: the whole ranking again, and on to the button.
    w->dato->clear();
    QTest::keyClick(w->dato, Qt::Key_Return);
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 20);
    EXPECT_TRUE(testing_support::focusOn(w->CmdBus));
    // Matches Corredor 10 to 19, ten rows; "Corredor 01" does not contain this text because of its
    // zero.
    w->dato->setText("Corredor 1");
    // Qt reports the keypad's Enter as a key of its own, distinct from Key_Return, so both need to
    // start the search.
    QTest::keyClick(w->dato, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 10);
    w->dato->clear();
    QTest::mouseClick(w->CmdBus, Qt::LeftButton);
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 20);
    // Letter case is ignored, and the quote has to reach the filter as part of the text and not
    // end it.
    w->dato->setText("o'nei");
    QTest::mouseClick(w->CmdBus, Qt::LeftButton);
    EXPECT_EQ(column(*w, 1), QStringList{"O'Neil"});
    w->dato->setText("zzzzz");
    QTest::mouseClick(w->CmdBus, Qt::LeftButton);
    EXPECT_EQ(w->Datos->recordset().RecordCount(), 0);
    EXPECT_EQ(w->windowTitle(), "Ranking");
    EXPECT_EQ(w->Tabla->toolTip(), "");
    EXPECT_EQ(w->Inf_Atl->toPlainText(), "");
}

TEST_F(MarksBrowserTest, CodeCellsShowTheirNames)
{
    const auto w = open("MARCAS");
    showActive(*w);
    // The click goes to the viewport, since that is the widget of a table view that receives the
    // mouse and visualRect() gives its coordinates. The tool tip is read right after, as the click
    // sets it.
    const auto click = [&w](int row, int column) {
        const QRect cell = w->Tabla->visualRect(w->DatosModel->index(row, column));
        QTest::mouseClick(w->Tabla->viewport(), Qt::LeftButton, {}, cell.center());
        return w->Tabla->toolTip();
    };
    w->Tabla->setColumnWidth(6, 80);
    // Rows 0 to 2 are O'Neil, Corredor 01 and Corredor 02, with the clubs O'H, C1 and the unknown
    // ZZ. Columns 6 and 10 are the club and the place that codeDescription() knows.
    EXPECT_EQ(click(0, 6), "O'Higgins");
    EXPECT_EQ(click(1, 6), "Norte");
    EXPECT_EQ(click(2, 6), "No se encontro la descripcion de la sigla ");
    EXPECT_EQ(click(0, 10), "Mendoza");
    EXPECT_EQ(click(1, 2), "Corredor 01") << "any other column: the name";
    // In the ranking nothing is looked up.
    const auto ranking = open("RANKING");
    ranking->show();
    const QRect cell = ranking->Tabla->visualRect(ranking->DatosModel->index(0, 1));
    QTest::mouseClick(ranking->Tabla->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(ranking->Tabla->toolTip(), "O'Neil");
}

TEST_F(MarksBrowserTest, HeaderSortsAndChoosesTheSearchColumn)
{
    const auto w = open("MARCAS");
    w->show();
    // Emits the header's signal directly in place of a mouse click, which needs no visible
    // section. One click both sorts by the column and makes it the one searched, named in the
    // box's tool tip.
    w->Tabla->horizontalHeader()->sectionClicked(10);
    EXPECT_EQ(w->ColBus(), 10);
    EXPECT_EQ(w->dato->toolTip(), "lugar");
    EXPECT_EQ(column(*w, 10).first(), "CBA");
    // The search now looks at the place instead of the name. O'Neil's is the only entry from MZA,
    // so one row remains.
    w->dato->setText("mza");
    QTest::mouseClick(w->CmdBus, Qt::LeftButton);
    EXPECT_EQ(column(*w, 2), QStringList{"O'Neil"});
    // The mark column sorts by value, ascending.
    w->dato->clear();
    QTest::mouseClick(w->CmdBus, Qt::LeftButton);
    w->Tabla->horizontalHeader()->sectionClicked(0);
    // Compared as text, "10.01" would come before "9.90", because "1" sorts before "9".
    EXPECT_EQ(column(*w, 0).mid(0, 3), (QStringList{"9.90", "10.01", "10.02"}));
    EXPECT_EQ(w->dato->toolTip(), "marca");
}

// A road run's typed whole seconds and photo-finish fractions sort at the mark's header as
// the event reads them: "01.05.30.46" before "01.05.31", which a plain reading took for
// 65.31 s; a code last.
TEST_F(MarksBrowserTest, TheMarkHeaderSortsARoadRunAsTheEventReadsIt)
{
    const QString key = "T1-U23-M-Ruta 21K-Electronico-Final_A";
    eventRow(kRaces, key, "Ruta 21K", "10/03/2026",
             {{"crono", "Electronico"}, {"ser_semi_final", "Final_A"}});
    for (const auto& [who, mark] : {std::pair{"A01", "01.06.00"},
                                    {"A02", "01.05.30.46"},
                                    {"A03", "DNF"},
                                    {"A04", "01.05.31"}})
        entry(kRaceEntries, key, "T1", who, mark);
    const auto w = open("MARCAS");
    choose(w->List_pru, "Ruta 21K");
    w->show();
    w->Tabla->horizontalHeader()->sectionClicked(2);
    w->Tabla->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(column(*w, 0), (QStringList{"01.05.30.46", "01.05.31", "01.06.00", "DNF"}));
}

TEST_F(MarksBrowserTest, TranslatedTwinsFollowPositions)
{
    // The translations and the language are set before the browser opens, since its lists and
    // title are read in that language from the start.
    ASSERT_TRUE(testing_support::writeTranslations(
        "Mayores,Seniors,,\r\nU20,Juniors,,\r\nAnual,Yearly,,\r\nPermanente,All time,,\r\n"
        "Ranking,Rankings,,\r\nElectronico,Electronic,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    const auto w = open("RANKING");
    // The twin list holds the translated words in capitals, in the order of the Spanish list.
    // Categories without a line in the file, such as U23, keep their own name.
    EXPECT_EQ(items(w->List_Cat_Trad),
              (QStringList{"SENIORS", "U23", "JUNIORS", "U18", "U16", "U14", "U12"}));
    EXPECT_EQ(items(w->List_Tip), (QStringList{"YEARLY", "ALL TIME"}));
    EXPECT_TRUE(w->List_Cat_Trad->isVisibleTo(w.get()));
    EXPECT_EQ(w->List_Cat_Trad->currentIndex(), 1);
    EXPECT_EQ(w->windowTitle(), "Rankings 1/20");
    // The two lists are tied by position, not by word: JUNIORS and U20 are both at index 2. The
    // next step goes the other way, from the Spanish list to its twin.
    choose(w->List_Cat_Trad, "JUNIORS");
    EXPECT_EQ(w->list_Cat->currentText(), "U20");
    choose(w->list_Cat, "Mayores");
    EXPECT_EQ(w->List_Cat_Trad->currentText(), "SENIORS");
    EXPECT_EQ(w->List_Crono_Trad->currentText(), "Electronic");
    // An all-time list has no year, so the box is emptied as well as hidden and no old year can
    // stay in force.
    choose(w->List_Tip, "ALL TIME");
    EXPECT_FALSE(w->TxtAnio->isVisibleTo(w.get()));
    EXPECT_EQ(w->TxtAnio->text(), "");
    EXPECT_TRUE(w->Label4->isVisibleTo(w.get()));
}

// The search button's word is read in the interface language; its tool tip, as the window
// always gave it, stays Spanish.
TEST_F(MarksBrowserTest, TheSearchButtonSpeaksTheInterfaceLanguageAndKeepsItsToolTip)
{
    ASSERT_TRUE(testing_support::useShippedTranslations());
    const std::pair<const char*, const char*> words[] = {
        {"Español", "Buscar"}, {"Ingles", "Search"}, {"Portugues", "Buscar"}};
    for (const auto& [language, word] : words) {
        // Names the language in a failure, which the loop would otherwise leave open. The Spanish
        // name is not plain ASCII and is therefore read as UTF-8.
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        const auto w = open("RANKING");
        EXPECT_EQ(w->CmdBus->text(), word);
        EXPECT_EQ(w->CmdBus->toolTip(), "Buscar");
    }
}

TEST_F(MarksBrowserTest, OpenedFromTheResultsEvent)
{
    shell::FormMen().AuxMarca = "MARCASRESULTADOS";
    FormDetMar w;
    // The choice carries category, sex, event, timing and the indoor flag. The event arrives with
    // its combined prefix and is listed as "100".
    w.load(ResultsEventChoice{"U23", "M", "Decathlon-100", QString("ELECTRONICO"), true});
    EXPECT_EQ(w.List_pru->currentText(), "100");
    // What came from the results window is fixed here: the lists and their search buttons are
    // locked, so the marks keep matching that event.
    for (QWidget* locked : std::initializer_list<QWidget*>{w.list_Cat, w.list_sex, w.List_pru,
                                                           w.List_Crono, w.CmdBusCat, w.CmdBusPru})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(w.Op_In->isChecked());
    // The indoor box is ticked and the seeded marks are outdoor ones, so there is no row and no
    // number in the title. Unticking it below brings the 20 rows back.
    EXPECT_EQ(w.windowTitle(), "Marcas");
    // Ticking the indoor box off keeps the event copied from the results window.
    w.Op_In->click();
    EXPECT_EQ(w.List_pru->currentText(), "100");
    EXPECT_EQ(w.windowTitle(), "Marcas 1/20");
}

TEST_F(MarksBrowserTest, TranslatedResultsEventLocksItsTwins)
{
    ASSERT_TRUE(testing_support::writeTranslations("Mayores,Seniors,,\r\n"));
    shell::mod().Idioma_Actual = "Ingles";
    shell::FormMen().AuxMarca = "MARCASRESULTADOS";
    FormDetMar w;
    w.load(ResultsEventChoice{"Mayores", "F", "Heptathlon-Alto", std::nullopt, false});
    // Opened from an event, each list holds just the one chosen value, and its twin has to hold
    // the matching single translation and be locked too.
    EXPECT_EQ(items(w.List_Cat_Trad), QStringList{"SENIORS"});
    EXPECT_EQ(items(w.List_Pru_Trad), QStringList{"HIGH JUMP"}) << "the shipped file's line";
    EXPECT_FALSE(w.List_Cat_Trad->isEnabled());
    EXPECT_FALSE(w.List_Pru_Trad->isEnabled());
    // The choice came without a timing, so both the timing list and its label are hidden.
    EXPECT_FALSE(w.List_Crono->isVisibleTo(&w));
    EXPECT_FALSE(w.Cronol->isVisibleTo(&w));
}

TEST_F(MarksBrowserTest, ReportsOpenOverTheBrowsersSelection)
{
    const auto w = open("RANKING");
    QString caption;
    // Starts at a value the checks below do not accept, so a report window that never opened would
    // be noticed.
    int mode = -1;
    seams.onNext<reports::FormRep>([&](reports::FormRep& r) {
        caption = r.windowTitle();
        mode = r.mode();
        // The report window of another opener empties the mode; the browser sets it again.
        shell::FormMen().AuxMarca.clear();
        r.reject();
        return r.result();
    });
    // The shared mode is set to another one than the browser's. The caption below still says
    // "Ranking", so the report has to follow the browser's own mode.
    shell::FormMen().AuxMarca = "MARCAS";
    w->cmdRep->trigger();
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(caption,
              "Ranking SUDAMERICA / Anual 2026-Estadio Descubierto-Incluyendo Sub Categorias");
    // Closed, it hands the lists back and the browser shows its ranking again.
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");
    // The report handler emptied the shared mode, so the ranking can only come back here if the
    // browser puts its mode in again before it reloads.
    EXPECT_EQ(w->windowTitle(), "Ranking 1/20");
}

TEST_F(MarksBrowserTest, MenusOpenTheBrowserInTheirModes)
{
    marks::registerWindows();
    for (const auto& [item, title] : std::initializer_list<std::pair<const char*, const char*>>{
             {"Mar", "Marcas 1/20"}, {"Ran", "Ranking 1/20"}, {"reco", "Records 1/1"}}) {
        // Set to another value before each opening, so that "VELOCIDAD" afterwards proves that
        // choosing the 100 m wrote the field.
        shell::FormMen().AuxTabla = "Posta";
        QString caption;
        bool actualizar = true;
        // Armed before the action runs, because the action opens the browser and this handler
        // works on it while it is open. Title and button state are copied out for the checks that
        // follow.
        seams.onNext<FormDetMar>([&](FormDetMar& w) {
            choose(w.List_pru, "100");
            caption = w.windowTitle();
            actualizar = w.CmdAct->isEnabled();
            return 0;
        });
        const shell::Action action = shell::menuAction(item);
        ASSERT_TRUE(action) << item;
        action();
        EXPECT_EQ(caption, title) << item;
        EXPECT_TRUE(actualizar);
        EXPECT_EQ(shell::FormMen().AuxTabla, "VELOCIDAD");
    }
    // Registering the windows also provides the command by which the results window opens the
    // browser.
    EXPECT_TRUE(results::resultsCommand("CmdMar"));
}

} // namespace
