// The rankings chart window driven through its real lists, boxes, menus and grid.
#include "RankingFixture.h"
#include "history/FormGra.h"
#include "platform/db/DataControl.h"
#include "shell/FormBusCom.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QBarSeries>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QTableView>
#include <QTest>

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

TEST_F(FormGraTest, TheMarathonChartsTheAthletesYears)
{
    eventRow("marathon", "T22-U20-M-Marathon-Electronico-Final_A", "Marathon", "10/03/2022",
             {{"crono", "Electronico"}});
    entry("marathon_tor_atl", "T22-U20-M-Marathon-Electronico-Final_A", "T22", "A", "2.15.30");
    FormGra w("A");
    w.show();
    choose(w.Tip_Pru, "Marathon");
    EXPECT_EQ(labels(w), QStringList{"2022"});
    EXPECT_EQ(column(*w.Tabla, 1), QStringList{"2.15.30"});
}

} // namespace
