// The rankings chart window driven through its real lists, boxes, menus and grid.
#include "RankingFixture.h"
#include "history/FormGra.h"
#include "platform/db/DataControl.h"
#include "platform/report/PdfText.h"
#include "shell/FormBusCom.h"
#include "support/FocusWaits.h"
#include "support/Keys.h"
#include "support/MenuBars.h"
#include "support/ModalNotice.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QValueAxis>

using namespace history;

namespace {

class FormGraTest : public testing_support::RankingFixture {
protected:
    // Chooses an item of a list as a click does.
    static void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    static QStringList column(const QTableView& grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid.model()->rowCount(); ++r)
            out << grid.model()->index(r, c).data().toString();
        return out;
    }
    static QStringList labels(const FormGra& w)
    {
        QStringList out;
        for (const ChartPoint& p : w.points())
            out << p.label;
        return out;
    }
    static QAction* menu(FormGra& w, const char* name)
    {
        return w.findChild<QAction*>(QString::fromLatin1(name));
    }
    // Prints the chart shown; each printed sheet's lines as pdftotext lays them out, their
    // blanks run together.
    QList<QStringList> printed(FormGra& w)
    {
        seams.printFile = db.baseFolder() + "/chart.pdf";
        seams.printerAnswers = {true};
        w.CdImp->trigger();
        QList<QStringList> sheets;
        for (const QString& page : report_fixture::pdfPages(seams.printFile)) {
            QStringList lines;
            // pdftotext gives a ligature for "fi".
            for (const QString& line :
                 QString(page).replace(QChar(0xFB01), QStringLiteral("fi")).split(u'\n'))
                if (!line.trimmed().isEmpty())
                    lines << line.simplified();
            sheets << lines;
        }
        return sheets;
    }
    // Whether `row` is a line, or the start or end of one (blocks stand side by side).
    static bool hasRow(const QStringList& lines, const QString& row)
    {
        for (const QString& line : lines)
            if (line == row || line.startsWith(row + u' ') || line.endsWith(u' ' + row) ||
                line.contains(u' ' + row + u' '))
                return true;
        return false;
    }
};

TEST_F(FormGraTest, OpensOnItsDefaultsWithNothingRun)
{
    FormGra w("A");
    EXPECT_EQ(w.Tip_Pru->currentText(), "Velocidad-  Medio Fondo Fondo");
    EXPECT_EQ(w.Tip_Pru->count(), 10);
    EXPECT_EQ(w.List_pru->count(), 0);
    EXPECT_EQ(w.list_sex->currentText(), "M");
    EXPECT_EQ(w.List_Crono->itemText(0), "Electronico");
    EXPECT_EQ(w.List_Crono->currentText(), "Electronico");
    EXPECT_EQ(w.TxtMar->text(), "20");
    EXPECT_EQ(w.Inicio->text(), "2000");
    EXPECT_EQ(w.List_lug->currentText(), "SUDAMERICA");
    EXPECT_EQ(w.List_lug->itemText(w.List_lug->count() - 2), "MUNDIALES");
    EXPECT_TRUE(w.Graficos->isHidden());
    EXPECT_TRUE(w.Tabla->isHidden());
    EXPECT_TRUE(w.Datos->RecordSource().isEmpty());
}

TEST_F(FormGraTest, ATypeFillsItsEventsAndRunsTheRanking)
{
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Salto");
    EXPECT_TRUE(w.List_Crono->isHidden());
    EXPECT_TRUE(w.Cronol->isHidden());
    EXPECT_TRUE(w.Tabla->isHidden()); // no jumps in the file

    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    EXPECT_FALSE(w.List_Crono->isHidden());
    EXPECT_EQ(w.List_pru->currentText(), "100");
    ASSERT_FALSE(w.Tabla->isHidden());
    EXPECT_FALSE(w.Graficos->isHidden());
    EXPECT_EQ(column(*w.Tabla, 1),
              (QStringList{"Beto", "Alan", "Alan", "Alan", "Ciro", "Ciro", "Ciro"}));
    EXPECT_EQ(column(*w.Tabla, 3),
              (QStringList{"9.98", "10.00", "10.05", "10.10", "10.30", "10.40", "10.50"}));
    EXPECT_EQ(labels(w), column(*w.Tabla, 1));
    EXPECT_EQ(w.Tabla->model()->headerData(3, Qt::Horizontal).toString(), "MejorMarcaAnual");
    EXPECT_TRUE(w.Tabla->isColumnHidden(4)); // the value the order reads

    choose(w.List_lug, "MUNDIALES");
    EXPECT_EQ(column(*w.Tabla, 1).mid(0, 2), (QStringList{"Beto", "Eloy"}));
    choose(w.list_sex, "F");
    EXPECT_EQ(column(*w.Tabla, 1), QStringList{"Wanda"});
}

TEST_F(FormGraTest, TheRowsBoxRunsAtEveryEditButNotWhenEmpty)
{
    FormGra w("A");
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    w.TxtMar->setFocus();
    w.TxtMar->selectAll();
    QTest::keyClick(w.TxtMar, Qt::Key_Backspace);
    EXPECT_EQ(w.points().size(), 7u); // nothing ran
    QTest::keyClicks(w.TxtMar, "x2");
    EXPECT_EQ(w.TxtMar->text(), "2");
    EXPECT_EQ(w.points().size(), 2u);
    QTest::keyClick(w.TxtMar, Qt::Key_Backspace);
    QTest::keyClicks(w.TxtMar, "0");
    EXPECT_TRUE(w.Tabla->isHidden()); // no rows: grid and chart hidden
    EXPECT_TRUE(w.Graficos->isHidden());

    // The first year runs on leaving its box.
    w.TxtMar->setText("20");
    w.Inicio->setFocus();
    w.Inicio->selectAll();
    QTest::keyClicks(w.Inicio, "2024");
    EXPECT_EQ(w.points().size(), 7u);
    w.TxtMar->setFocus();
    EXPECT_EQ(labels(w), (QStringList{"Alan", "Ciro", "Ciro"}));
}

// Chooses `kind`, an item of "Tipo de Gráfico.." » "2 D..", the way given: the bar item as
// its way opens it, then the mouse or the arrows into the sub-menu.
void chooseChartKind(FormGra& w, QAction* kind, testing_support::MenuWay way)
{
    auto* kinds = w.findChild<QMenu*>(QStringLiteral("Tip_gra"));
    auto* twoD = w.findChild<QMenu*>(QStringLiteral("dosd"));
    ASSERT_TRUE(kinds && twoD);
    testing_support::openBarItemOf(twoD->menuAction(), way);
    if (way == testing_support::MenuWay::Mouse) {
        QTest::mouseClick(kinds, Qt::LeftButton, Qt::NoModifier,
                          kinds->actionGeometry(twoD->menuAction()).center());
    } else {
        for (int i = 0; i < 5 && kinds->activeAction() != twoD->menuAction(); ++i)
            testing_support::key(Qt::Key_Down);
        ASSERT_EQ(kinds->activeAction(), twoD->menuAction());
        testing_support::key(Qt::Key_Right);
    }
    ASSERT_TRUE(
        testing_support::eventually([twoD] { return twoD->isVisible(); }, "the menu 2 D.. open"));
    if (way == testing_support::MenuWay::Mouse) {
        QTest::mouseClick(twoD, Qt::LeftButton, Qt::NoModifier,
                          twoD->actionGeometry(kind).center());
        return;
    }
    for (int i = 0; i < 20 && twoD->activeAction() != kind; ++i)
        testing_support::key(Qt::Key_Down);
    ASSERT_EQ(twoD->activeAction(), kind);
    testing_support::key(Qt::Key_Return);
}

// A first year typed and left for the menu bar (F10, Alt alone, a menu opened by its letter
// or the mouse) is not read on the bar's way in, where a notice would run inside the bar's
// own event handling: nothing is told, and Escape gives the box back. Every command chosen
// there (Generar, a chart kind, Imprimir, [Ayuda]), every way, reads it first, in a real
// modal loop: a ranking that cannot be read is told once and the command does not run, the
// box keeping the focus and the year; readable, the command runs on that year's ranking.
// Leaving the box for another control reads a year typed, Return as Tab does; a box left
// as it was reads nothing. Before, the bar taking the focus read the year and told there.
TEST_F(FormGraTest, AFirstYearLeftForTheMenuBarIsReadByTheCommandChosenThere)
{
    using testing_support::MenuWay;
    FormGra w("A");
    QStringList shown;
    testing_support::closeEveryModalByEscape(seams, shown);
    testing_support::showActive(w);
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    ASSERT_EQ(w.points().size(), 7u) << "the ranking from 2000";
    QAction* pie = menu(w, "dosd_cir");
    auto* twoD = w.findChild<QMenu*>(QStringLiteral("dosd"));
    ASSERT_TRUE(pie && twoD);
    w.Inicio->setFocus();
    ASSERT_TRUE(testing_support::focusOn(w.Inicio));
    w.Inicio->selectAll();
    QTest::keyClicks(w.Inicio, "2024");
    // The marks cannot be read for now.
    exec("ALTER TABLE velocidad_medio_fondo_fondo_tor_atl RENAME TO apartada");
    const auto backInTheBox = [&w] {
        return testing_support::eventually(
            [&w] { return w.Inicio->hasFocus() && w.Inicio->text() == "2024"; },
            "the first-year box with the focus, holding 2024");
    };
    for (const MenuWay way : {MenuWay::F10, MenuWay::Alt, MenuWay::Letter, MenuWay::Mouse}) {
        SCOPED_TRACE(testing_support::wayName(way));
        // F10 and Alt light Generar; a letter or the mouse opens "Tipo de Gráfico..".
        const bool opens = way == MenuWay::Letter || way == MenuWay::Mouse;
        testing_support::openBarItemOf(opens ? twoD->menuAction() : w.CmdGen, way);
        EXPECT_EQ(shown, QStringList()) << "nothing told on the way in";
        testing_support::key(Qt::Key_Escape);
        if (opens && !QTest::qWaitFor([&w] { return w.Inicio->hasFocus(); }, 200))
            testing_support::key(Qt::Key_Escape); // the menu closed, the bar left
        EXPECT_TRUE(backInTheBox());
        EXPECT_EQ(shown, QStringList()) << "nothing told on the way out";
    }

    seams.printFile = db.baseFolder() + "/chart.pdf";
    const std::vector<std::pair<QAction*, const char*>> commands{
        {w.CmdGen, "Generar"}, {pie, "a chart kind"}, {w.CdImp, "Imprimir"}, {w.CmdAyu, "[Ayuda]"}};
    for (const auto& [command, name] : commands)
        for (const MenuWay way : {MenuWay::Letter, MenuWay::F10, MenuWay::Alt, MenuWay::Mouse}) {
            SCOPED_TRACE(std::string(name) + " " + testing_support::wayName(way));
            shown.clear();
            seams.printerAnswers = {true};
            if (command == pie)
                chooseChartKind(w, pie, way);
            else
                testing_support::chooseMenuItem(command, way);
            EXPECT_TRUE(testing_support::eventually([&shown] { return !shown.isEmpty(); },
                                                    "the failure told"));
            EXPECT_TRUE(backInTheBox());
            ASSERT_EQ(shown.size(), 1) << shown.join('\n').toStdString();
            EXPECT_TRUE(shown[0].startsWith("No Se Pudo Leer El Ranking"))
                << shown[0].toStdString();
            EXPECT_EQ(w.chartType(), 1) << "the chart kind kept";
            EXPECT_FALSE(QFileInfo::exists(seams.printFile)) << "nothing printed";
            EXPECT_EQ(w.points().size(), 7u) << "the ranking from 2000 still shown";
        }

    exec("ALTER TABLE apartada RENAME TO velocidad_medio_fondo_fondo_tor_atl");
    shown.clear();
    chooseChartKind(w, pie, MenuWay::F10);
    EXPECT_TRUE(
        testing_support::eventually([&w] { return w.chartType() == 14; }, "the pie chosen"));
    EXPECT_EQ(labels(w), (QStringList{"Alan", "Ciro", "Ciro"})) << "the ranking from 2024";
    seams.printerAnswers = {true};
    testing_support::chooseMenuItem(w.CdImp, MenuWay::Letter);
    EXPECT_TRUE(testing_support::eventually([this] { return QFileInfo::exists(seams.printFile); },
                                            "the chart printed"));
    testing_support::chooseMenuItem(w.CmdAyu, MenuWay::Mouse);
    EXPECT_TRUE(
        testing_support::eventually([&shown] { return !shown.isEmpty(); }, "the help shown"));
    EXPECT_EQ(shown, QStringList{"shell::FormAyu"}) << "the commands alone, each once";

    // Return moves on, reading the year typed; a box left as it was reads nothing, even with
    // marks that cannot be read.
    ASSERT_TRUE(backInTheBox());
    w.Inicio->selectAll();
    QTest::keyClicks(w.Inicio, "2023");
    testing_support::key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.Inicio));
    EXPECT_EQ(labels(w), (QStringList{"Alan", "Alan", "Ciro", "Ciro", "Ciro"})) << "from 2023";
    exec("ALTER TABLE velocidad_medio_fondo_fondo_tor_atl RENAME TO apartada");
    shown.clear();
    w.Inicio->setFocus();
    ASSERT_TRUE(testing_support::focusOn(w.Inicio));
    testing_support::key(Qt::Key_Return);
    EXPECT_TRUE(testing_support::focusAwayFrom(w.Inicio));
    QCoreApplication::processEvents();
    EXPECT_EQ(shown, QStringList());
    exec("ALTER TABLE apartada RENAME TO velocidad_medio_fondo_fondo_tor_atl");
}

TEST_F(FormGraTest, TheChartKindOutlivesGenerationsAndAHeaderClickSortsOnlyTheGrid)
{
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    ASSERT_NE(menu(w, "dosd_cir"), nullptr);
    menu(w, "dosd_cir")->trigger();
    EXPECT_EQ(w.chartType(), 14);
    ASSERT_EQ(w.Graficos->chart()->series().size(), 1);
    EXPECT_NE(qobject_cast<QPieSeries*>(w.Graficos->chart()->series().front()), nullptr);
    w.CmdGen->trigger();
    EXPECT_NE(qobject_cast<QPieSeries*>(w.Graficos->chart()->series().front()), nullptr);
    menu(w, "tresd_bar")->trigger();
    EXPECT_EQ(w.chartType(), 0);
    EXPECT_NE(qobject_cast<QBarSeries*>(w.Graficos->chart()->series().front()), nullptr);

    const QStringList before = labels(w);
    emit w.Tabla->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(*w.Tabla, 1),
              (QStringList{"Alan", "Alan", "Alan", "Beto", "Ciro", "Ciro", "Ciro"}));
    emit w.Tabla->horizontalHeader()->sectionClicked(3);
    EXPECT_EQ(column(*w.Tabla, 3).front(), "9.98"); // by value, not "10.00" by text
    EXPECT_EQ(labels(w), before);
}

TEST_F(FormGraTest, ThePlaceSearchRunsTheRankingForTheItemItFinds)
{
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    seams.onNext<shell::FormBusCom>([](shell::FormBusCom& box) {
        QTest::keyClicks(box.Buscar, "o'h");
        return int(QDialog::Accepted);
    });
    w.CmdBusLug->click();
    EXPECT_EQ(w.List_lug->currentText(), "O'Higgins");
    EXPECT_EQ(column(*w.Tabla, 3), QStringList{"10.30"});
}

TEST_F(FormGraTest, PrintsTheChartOnTheChosenPrinterAndNothingWhenCancelled)
{
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    seams.printFile = db.baseFolder() + "/chart.pdf";
    seams.printerAnswers = {false};
    w.CdImp->trigger();
    EXPECT_FALSE(QFileInfo::exists(seams.printFile));
    seams.printerAnswers = {true};
    w.CdImp->trigger();
    EXPECT_GT(QFileInfo(seams.printFile).size(), 1000);
}

// Twenty athletes, long names among them, at the default twenty rows: on screen every name
// stands whole in the chart's legend beside its number, inside the chart and clear of the
// plot, in every kind of chart; the numbers run under the points (the pie numbers its
// slices). The printed page names them too, under a heading that says what it shows.
TEST_F(FormGraTest, TwentyNamesStandWholeOnScreenAndOnPaper)
{
    const char* const names[] = {"MARTINEZ VALENTINA HERMINIA DE LAS MERCEDES", "GOMEZ JUAN CARLOS",
                                 "FERNANDEZ DE LA TORRE ANA MARIA", "PEREZ LUIS",
                                 "RODRIGUEZ ALVAREZ JOSE IGNACIO"};
    QStringList ranked;
    QList<std::pair<QString, QString>> marks;
    for (int i = 0; i < 20; ++i) {
        const QString key = QStringLiteral("L%1").arg(i);
        const QString name = QStringLiteral("%1 %2").arg(QString::fromLatin1(names[i % 5])).arg(i);
        athlete(key, name, "M", "2000");
        ranked << name;
        marks << std::pair{key, QStringLiteral("11.%1").arg(10 + i)};
    }
    const QString key = "T24-U20-M-100-Electronico-Final_B";
    eventRow(QStringLiteral("velocidad_medio_fondo_fondo"), key, "100", "10/03/2024",
             {{"crono", "Electronico"}});
    for (const auto& [who, mark] : marks)
        entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"), key, "T24", who, mark);

    FormGra w("A");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    ASSERT_EQ(w.points().size(), 20u);
    // The chart and the grid share the window.
    EXPECT_TRUE(w.rect().contains(w.Tabla->geometry()));
    EXPECT_LE(w.Graficos->geometry().right(), w.Tabla->geometry().left());
    // The fixture's athletes rank first; thirteen of the twenty come after them.
    const QStringList shownNames = labels(w);
    ASSERT_TRUE(shownNames.contains(ranked.first())) << shownNames.join(", ").toStdString();
    for (const ChartKind& kind : chartKinds()) {
        menu(w, kind.menuName)->trigger();
        QApplication::processEvents();
        ASSERT_FALSE(w.grab().isNull());
        QChart* chart = w.Graficos->chart();
        const QRectF visible =
            w.Graficos->mapToScene(w.Graficos->viewport()->rect()).boundingRect();
        QStringList legend, numbers;
        for (QGraphicsItem* item : w.Graficos->scene()->items()) {
            const auto* text = dynamic_cast<QGraphicsSimpleTextItem*>(item);
            if (!text || !text->isVisible())
                continue;
            const QRectF at = text->sceneBoundingRect();
            EXPECT_TRUE(visible.contains(at)) << kind.menuName << " " << text->text().toStdString();
            if (text->text().contains(u' ')) {
                legend << text->text();
                EXPECT_GE(at.left(), chart->mapToScene(chart->plotArea()).boundingRect().right())
                    << kind.menuName;
            } else {
                numbers << text->text();
            }
        }
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(legend.contains(QStringLiteral("%1  %2").arg(i + 1).arg(shownNames[i])))
                << kind.menuName << " " << shownNames[i].toStdString();
        if (kind.series != SeriesKind::Pie) {
            EXPECT_TRUE(numbers.contains("1") && numbers.contains("19")) << kind.menuName;
        } else {
            auto* pie = qobject_cast<QPieSeries*>(chart->series().front());
            ASSERT_NE(pie, nullptr);
            EXPECT_EQ(pie->slices().front()->label(), "1");
            EXPECT_TRUE(pie->slices().front()->isLabelVisible());
        }
    }

    seams.printFile = db.baseFolder() + "/chart.pdf";
    seams.printerAnswers = {true};
    menu(w, "dosd_bar")->trigger();
    w.CdImp->trigger();
    // pdftotext gives a ligature for "fi".
    const QString printed = report_fixture::pdfPages(seams.printFile)
                                .join(u'\f')
                                .replace(QChar(0xFB01), QStringLiteral("fi"))
                                .simplified();
    EXPECT_TRUE(printed.startsWith(
        QString::fromUtf8("Gráficos Estadisticos Tipos de pruebas: Velocidad- Medio Fondo Fondo "
                          "Prueba: 100 Sexo: M Cronometro: Electronico Desde el año: 2000 Filtrar "
                          "por: SUDAMERICA Nº: 20")))
        << printed.toStdString();
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(printed.contains(QStringLiteral("%1 %2").arg(i + 1).arg(shownNames[i])))
            << shownNames[i].toStdString();
}

// The printed chart names its points, and the page lists the ranking's rows under it so
// that an athlete ranked in several seasons reads with each season's mark; in the
// interface's language; rows the sheet does not hold under the chart go on to the next.
TEST_F(FormGraTest, ThePrintedPageListsTheRankingsRowsUnderTheChart)
{
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    ASSERT_EQ(labels(w), (QStringList{"Beto", "Alan", "Alan", "Alan", "Ciro", "Ciro", "Ciro"}));
    QList<QStringList> sheets = printed(w);
    ASSERT_EQ(sheets.size(), 1);
    const QStringList rows{"1 Beto 2022 9.98",  "2 Alan 2024 10.00", "3 Alan 2022 10.05",
                           "4 Alan 2023 10.10", "5 Ciro 2024 10.30", "6 Ciro 2024 10.40",
                           "7 Ciro 2023 10.50"};
    QString missing;
    EXPECT_TRUE(report_fixture::inOrder(
        sheets[0].join(u'\n'),
        QStringList{QString::fromUtf8("Gráficos Estadisticos"), "Puesto Atleta Año Marca"} + rows,
        &missing))
        << missing.toStdString() << "\n"
        << sheets[0].join(u'\n').toStdString();
    // A header click sorts the grid, not the chart's numbers nor the page's rows.
    emit w.Tabla->horizontalHeader()->sectionClicked(1);
    sheets = printed(w);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_TRUE(report_fixture::inOrder(sheets[0].join(u'\n'), rows));

    // In English and Portuguese, from the shipped file; a jump ranks the longest first.
    eventRow("salto", "T24-U20-M-Triple-Final_A", "Triple", "10/03/2024");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "A", "14.20");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "B", "9.80");
    ASSERT_TRUE(testing_support::useShippedTranslations());
    for (const auto& [language, titles] : {std::pair{"Ingles", "Place Athlete Year Mark"},
                                           std::pair{"Portugues", "Lugar Atleta Ano Marca"}}) {
        shell::mod().Idioma_Actual = QString::fromLatin1(language);
        FormGra translated("A");
        translated.show();
        const int jumps = *rankingTypeIndex("SALTO");
        translated.Tip_Pru->setCurrentIndex(jumps);
        emit translated.Tip_Pru->activated(jumps);
        ASSERT_EQ(labels(translated), (QStringList{"Alan", "Beto"})) << language;
        const QList<QStringList> page = printed(translated);
        ASSERT_EQ(page.size(), 1) << language;
        EXPECT_TRUE(report_fixture::inOrder(page[0].join(u'\n'),
                                            {translated.windowTitle(), QString::fromLatin1(titles),
                                             "1 Alan 2024 14.20", "2 Beto 2024 9.80"},
                                            &missing))
            << language << " " << missing.toStdString() << "\n"
            << page[0].join(u'\n').toStdString();
    }
}

TEST_F(FormGraTest, RowsTheSheetDoesNotHoldUnderTheChartGoOnToTheNext)
{
    const QString key = "T24-U20-M-100-Electronico-Final_B";
    eventRow(QStringLiteral("velocidad_medio_fondo_fondo"), key, "100", "10/03/2024",
             {{"crono", "Electronico"}});
    for (int i = 0; i < 90; ++i) {
        const QString who = QStringLiteral("R%1").arg(i);
        athlete(who, QStringLiteral("RODRIGUEZ ALVAREZ JOSE IGNACIO %1").arg(i), "M", "2000");
        entry(QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"), key, "T24", who,
              QStringLiteral("%1.%2").arg(11 + i / 50).arg(10 + i % 50));
    }
    FormGra w("A");
    w.show();
    w.TxtMar->setText("99");
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    ASSERT_EQ(w.points().size(), 97u);
    const QList<QStringList> sheets = printed(w);
    ASSERT_GE(sheets.size(), 2);
    // Every row once, the first under the chart, the last on a sheet of rows alone.
    const QStringList all = [&] {
        QStringList lines;
        for (const QStringList& sheet : sheets)
            lines << sheet;
        return lines;
    }();
    for (int i = 0; i < 90; ++i) {
        const QString row = QStringLiteral("%1 RODRIGUEZ ALVAREZ JOSE IGNACIO %2 2024 %3.%4")
                                .arg(i + 8)
                                .arg(i)
                                .arg(11 + i / 50)
                                .arg(10 + i % 50);
        EXPECT_TRUE(hasRow(all, row)) << row.toStdString();
    }
    EXPECT_TRUE(hasRow(sheets.front(), "1 Beto 2022 9.98"));
    EXPECT_TRUE(hasRow(sheets.back(), "97 RODRIGUEZ ALVAREZ JOSE IGNACIO 89 2024 12.49"));
    EXPECT_TRUE(sheets.back().front().startsWith("Puesto Atleta"))
        << sheets.back().join(u'\n').toStdString();
}

// Bars and lines start their value axis near the lowest mark, so that 9.98 and 10.40 do
// not look alike; the pie and the other kinds keep theirs.
TEST_F(FormGraTest, TheValueAxisOfBarsAndLinesStartsNearTheLowestMark)
{
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Velocidad-  Medio Fondo Fondo");
    for (const char* kind : {"dosd_bar", "tresd_bar", "dosd_lin", "tresd_lin"}) {
        menu(w, kind)->trigger();
        const QList<QAbstractAxis*> axes = w.Graficos->chart()->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1) << kind;
        const auto* axis = qobject_cast<QValueAxis*>(axes.front());
        ASSERT_NE(axis, nullptr) << kind;
        EXPECT_GT(axis->min(), 9.5) << kind;
        EXPECT_LE(axis->min(), 9.98) << kind;
        EXPECT_GE(axis->max(), 10.50) << kind;
    }
    menu(w, "dosd_cir")->trigger();
    EXPECT_TRUE(w.Graficos->chart()->axes(Qt::Vertical).isEmpty());
}

// The place search is the thin dark-red bar over the place list, as on the credentials.
TEST_F(FormGraTest, ThePlaceSearchIsADarkRedBar)
{
    FormGra w("A");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    const QImage bar = w.CmdBusLug->grab().toImage();
    EXPECT_EQ(bar.pixelColor(bar.rect().center()), QColor(128, 0, 0));
    EXPECT_LE(w.CmdBusLug->height(), 12);
    EXPECT_EQ(w.CmdBusLug->toolTip(), "Buscar en Lista");
}

// The chart plots each best mark as the time, distance or points it stands for and titles
// its value axis in the event's units; a marathon's axis is marked as a clock: a sprint, a
// marathon and a jump.
TEST_F(FormGraTest, TheValueAxisReadsInTheEventsUnits)
{
    eventRow("marathon", "T22-U20-M-Marathon-Electronico-Final_A", "Marathon", "10/03/2022",
             {{"crono", "Electronico"}});
    entry("marathon_tor_atl", "T22-U20-M-Marathon-Electronico-Final_A", "T22", "A", "2.15.30");
    eventRow("marathon", "T23-U20-M-Marathon-Electronico-Final_A", "Marathon", "10/03/2023",
             {{"crono", "Electronico"}});
    entry("marathon_tor_atl", "T23-U20-M-Marathon-Electronico-Final_A", "T23", "A", "2.12.10");
    eventRow("salto", "T24-U20-M-Triple-Final_A", "Triple", "10/03/2024");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "A", "14.20");
    entry("salto_tor_atl", "T24-U20-M-Triple-Final_A", "T24", "B", "9.80");

    FormGra w("A");
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    menu(w, "dosd_lin")->trigger();
    struct Case {
        const char* type;
        QList<qreal> values;
        const char* title;
        QStringList clockMarks; // a time axis's marks; none for a plain axis
    } cases[] = {
        {"Velocidad-  Medio Fondo Fondo",
         {9.98, 10.00, 10.05, 10.10, 10.30, 10.40, 10.50},
         "Segundos",
         {}},
        {"Marathon",
         {8130, 7930},
         "Tiempo (h:mm:ss)",
         {"2:12:00", "2:12:30", "2:13:00", "2:13:30", "2:14:00", "2:14:30", "2:15:00", "2:15:30"}},
        {"Salto", {14.20, 9.80}, "Metros", {}},
    };
    for (const Case& c : cases) {
        choose(w.Tip_Pru, c.type);
        QApplication::processEvents();
        const QImage shot = w.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        QChart* chart = w.Graficos->chart();
        auto* line = qobject_cast<QLineSeries*>(chart->series().front());
        ASSERT_NE(line, nullptr) << c.type;
        QList<qreal> plotted;
        for (const QPointF& p : line->points())
            plotted << p.y();
        ASSERT_EQ(plotted.size(), c.values.size()) << c.type;
        for (int i = 0; i < plotted.size(); ++i)
            EXPECT_NEAR(plotted[i], c.values[i], 1e-9) << c.type;
        const QList<QAbstractAxis*> axes = chart->axes(Qt::Vertical);
        ASSERT_EQ(axes.size(), 1);
        EXPECT_EQ(axes.front()->titleText(), QString::fromUtf8(c.title)) << c.type;
        auto* clock = qobject_cast<QCategoryAxis*>(axes.front());
        EXPECT_EQ(clock ? clock->categoriesLabels() : QStringList(), c.clockMarks) << c.type;
        // The title and the marks stand in the window as its text.
        const QRectF visible =
            w.Graficos->mapToScene(w.Graficos->viewport()->rect()).boundingRect();
        QStringList shown;
        for (QGraphicsItem* item : w.Graficos->scene()->items())
            if (const auto* text = dynamic_cast<QGraphicsTextItem*>(item);
                text && text->isVisible() && visible.contains(text->sceneBoundingRect()))
                shown << text->toPlainText();
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.title))) << c.type;
        for (const QString& mark : c.clockMarks)
            EXPECT_TRUE(shown.contains(mark)) << c.type << " " << mark.toStdString();
    }
}

TEST_F(FormGraTest, TheMarathonChartsTheAthletesYears)
{
    eventRow("marathon", "T22-U20-M-Marathon-Electronico-Final_A", "Marathon", "10/03/2022",
             {{"crono", "Electronico"}});
    entry("marathon_tor_atl", "T22-U20-M-Marathon-Electronico-Final_A", "T22", "A", "2.15.30");
    eventRow("marathon", "T23-U20-M-Marathon-Electronico-Final_A", "Marathon", "10/03/2023",
             {{"crono", "Electronico"}});
    entry("marathon_tor_atl", "T23-U20-M-Marathon-Electronico-Final_A", "T23", "A", "2.12.09.50");
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Marathon");
    EXPECT_EQ(labels(w), (QStringList{"2022", "2023"}));
    EXPECT_EQ(column(*w.Tabla, 1), (QStringList{"2.15.30", "2.12.09.50"}));
    // The mark's header sorts each year's best as its own event reads it: the photo-finish
    // time is the faster.
    emit w.Tabla->horizontalHeader()->sectionClicked(1);
    EXPECT_EQ(column(*w.Tabla, 1), (QStringList{"2.12.09.50", "2.15.30"}));
    // The printed page names the athlete whose years it shows, and lists them.
    const QList<QStringList> sheets = printed(w);
    ASSERT_EQ(sheets.size(), 1);
    QString missing;
    EXPECT_TRUE(report_fixture::inOrder(sheets[0].join(u'\n'),
                                        {"Atleta: Alan Clave: A", QString::fromUtf8("Nº Año Marca"),
                                         "1 2022 2.15.30", "2 2023 2.12.09.50"},
                                        &missing))
        << missing.toStdString() << "\n"
        << sheets[0].join(u'\n').toStdString();
}

// Every item of the bar stands whole with a letter of its own, which Alt runs it by.
TEST_F(FormGraTest, EachMenuItemStandsWholeWithALetterOfItsOwn)
{
    FormGra w("A");
    QStringList shown;
    testing_support::closeEveryModalByEscape(seams, shown);
    testing_support::showActive(w);
    EXPECT_EQ(testing_support::menuItemsOutOfSight(w), QStringList());
    EXPECT_EQ(testing_support::menuLetterFaults(w), QStringList());
    const auto* kinds = w.findChild<QMenu*>(QStringLiteral("Tip_gra"));
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ((QStringList{w.CmdGen->text(), kinds->title(), w.CdImp->text(), w.CmdAyu->text()}),
              (QStringList{"&Generar", QString::fromUtf8("&Tipo de Gráfico.."), "&Imprimir",
                           "[&Ayuda]"}));
    testing_support::key(Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(
        testing_support::eventually([&shown] { return !shown.isEmpty(); }, "the help shown"));
    EXPECT_EQ(shown, QStringList{"shell::FormAyu"});
}

} // namespace
