// Which events are timed, and the timing lists of the entries window and the marks browser.
#include "CatalogueNames.h"
#include "EntriesMarksGolden.h"
#include "EntriesMarksLanguage.h"
#include "ResultsGolden.h"
#include "TimingGolden.h"
#include "catalogue/TimingLists.h"
#include "catalogue/TimingRule.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace catalogue;

// The window is part of the question: "Decathlon-100", "Ruta 10K" and "Km Vertical" are timed on
// the entries window but not on the marks browser. No row here is timed on the marks browser
// alone.
TEST(TimedEvents, DecidedFromTheNameOnEachWindow)
{
    struct Case {
        const char* name;
        bool entries;
        bool marks;
    };
    // Many rows are near twins that pin how exact the match is. A trailing space makes "100 "
    // untimed, and small letters do the same to "110 c/v" and "Long Trail", yet "pruebas calle 15
    // km" and "campo a traves 2 km" stay timed. "Bala" alone is untimed, while "Decathlon-Bala" is
    // timed on the entries window.
    const Case cases[] = {
        {"100", true, true},
        {"20000", true, true},
        {"2400", true, true},
        {"500", false, false},
        {"100 ", false, false},
        {"1 Milla", true, true},
        {"1 Hora", true, true},
        {"Marcha 1 Hora", true, true},
        {"110 C/V", true, true},
        {"110 c/v", false, false},
        {"3000 C/Obst", true, true},
        {"Posta 4x100", true, true},
        {"Posta Combinada", true, true},
        {"2 kms Marathon", true, true},
        {"Media Marathon", true, true},
        {"Marcha 20 km", true, true},
        {"Pruebas Calle 15 Km", true, true},
        {"pruebas calle 15 km", true, true},
        {"Campo a Traves 2 Km", true, true},
        {"campo a traves 2 km", true, true},
        {"Carrera Montaña 3 km", true, false},
        {"carrera montaña 3 km", false, false},
        {"Decathlon", false, false},
        {"Festithlon", false, false},
        {"Decathlon-100", true, false},
        {"Decathlon-Bala", true, false},
        {"Pentathlon Lan.-Bala", true, false},
        {"Ruta 10K", true, false},
        {"Ruta 5k", false, false},
        {"1Hs en Pista", true, false},
        {"20Km en Pista", true, false},
        {"Km Vertical", true, false},
        {"Trail Classic", true, false},
        {"Short trail", true, false},
        {"Long trail", true, false},
        {"Long Trail", false, false},
        {"Triple", false, false},
        {"Alto", false, false},
        {"Bala", false, false},
        {"Martillo Adaptado", false, false},
        {"Pelota de Beisbol", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(isTimedEvent(TimingWindow::Entries, name), c.entries) << c.name;
        EXPECT_EQ(isTimedEvent(TimingWindow::Marks, name), c.marks) << c.name;
    }
}

TEST(TimedEvents, EveryCatalogueNameOnBothWindows)
{
    // Every name the catalogues offer, the results window's sub-events included.
    const std::set<QString> names = golden::everyCatalogueName();
    // The two lists name the timed events only, so a name absent from a list is expected to be
    // untimed on that window.
    const QStringList& entries = golden::timedOnEntriesWindow();
    const QStringList& marks = golden::timedOnMarksBrowser();
    // With an empty or shortened set the loop below would pass having compared little or nothing.
    ASSERT_GT(names.size(), 300u);
    for (const QString& name : names) {
        EXPECT_EQ(isTimedEvent(TimingWindow::Entries, name), entries.contains(name))
            << "entries window: " << name.toStdString();
        EXPECT_EQ(isTimedEvent(TimingWindow::Marks, name), marks.contains(name))
            << "marks browser: " << name.toStdString();
    }
}

TEST(TimedEvents, DefaultMethod)
{
    // The order counts as well as the content: "Electronico" is index 0 and "Manual" index 1, and
    // the widget tests below compare indexes.
    EXPECT_EQ(timingMethods(), (QStringList{"Electronico", "Manual"}));
    const std::pair<const char*, const char*> cases[] = {
        {"Electronico", "Electronico"},
        {"electronico", "Electronico"},
        {"ELECTRONICA", "Electronico"},
        {"Manual", "Manual"},
        {"", "Manual"},
        {" Electronico", "Manual"},
        {"Electrico", "Manual"},
    };
    // The entries window follows the tournament's text. Letter case and the ending of
    // "ELECTRONICA" are forgiven, but a leading space or "Electrico" falls back to "Manual". The
    // marks browser gives "Electronico" for the same seven texts, the empty one included.
    for (const auto& [tournament, expected] : cases) {
        EXPECT_EQ(defaultTiming(TimingWindow::Entries, tournament), expected) << tournament;
        EXPECT_EQ(defaultTiming(TimingWindow::Marks, tournament), "Electronico") << tournament;
    }
}

namespace {

// The real widgets are driven without either window. Both control sets refer to the same crono and
// cronoTwin, so a test works with one set only, and the widgets must be declared before the sets
// that refer to them.
class TimingListWidgets : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With "Ingles" as the language, the twin list takes its texts from the second column:
        // "Electronic" and "Hand". A failure here ends the test before its body runs.
        ASSERT_TRUE(useTranslationFile(
            dir.path(), "Electronico,Electronic,,Eletronico\r\nManual,Hand,,Manual\r\n"));
        // Stands in for a handler that reloads the grid. Filling or clearing a combo box changes
        // its index and fires this signal, so reloads stays 0 only if AuxVisTxt holds something
        // other than "VISTXT" meanwhile.
        QObject::connect(&crono, &QComboBox::currentIndexChanged, [this] {
            if (shell::FormMen().AuxVisTxt == "VISTXT")
                ++reloads;
        });
        // A distance is present beforehand so that a test can see it being cleared.
        TxtDis.setText("10000");
    }

    QStringList items(const QComboBox& box) const
    {
        QStringList out;
        for (int i = 0; i < box.count(); ++i)
            out << box.itemText(i);
        return out;
    }

    QTemporaryDir dir;
    QComboBox crono, cronoTwin;
    QWidget cronol, listPC, lTP, lD;
    QLineEdit TxtDis;
    EntriesTimingControls ins{crono, cronol, cronoTwin, listPC, lTP, lD, TxtDis};
    MarksTimingControls mar{crono, cronol, cronoTwin};
    int reloads = 0;
};

} // namespace

TEST_F(TimingListWidgets, EntriesWindowTakesTheTournamentsMethod)
{
    Rut_Tip_Pru_Ins(ins, "Posta 4x100", "electronico");
    EXPECT_FALSE(crono.isHidden());
    EXPECT_FALSE(cronol.isHidden());
    EXPECT_EQ(items(crono), (QStringList{"Electronico", "Manual"}));
    EXPECT_EQ(crono.currentText(), "Electronico");
    EXPECT_EQ(cronoTwin.count(), 0) << "no twin in Spanish";
    // The cast gives the braced list a single element type, which the range loop needs to deduce
    // it.
    for (QWidget* w : {&listPC, &lTP, &lD, static_cast<QWidget*>(&TxtDis)})
        EXPECT_TRUE(w->isHidden());
    EXPECT_EQ(TxtDis.text(), "");

    // The empty tournament method selects "Manual". Two items instead of four show that the list
    // is cleared before it is filled again.
    Rut_Tip_Pru_Ins(ins, "Decathlon-100", "");
    EXPECT_EQ(items(crono), (QStringList{"Electronico", "Manual"})) << "rebuilt, not appended";
    EXPECT_EQ(crono.currentText(), "Manual");

    // An untimed event on the entries window hides the list and also empties it, so no method from
    // the previous event can be read from it.
    Rut_Tip_Pru_Ins(ins, "Alto", "Electronico");
    EXPECT_TRUE(crono.isHidden());
    EXPECT_TRUE(cronol.isHidden());
    EXPECT_EQ(crono.count(), 0);
    EXPECT_EQ(crono.currentText(), "");
    EXPECT_EQ(reloads, 0) << "the lists' handlers never reload the grid meanwhile";
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");
}

TEST_F(TimingListWidgets, EntriesWindowInATranslatedInterface)
{
    shell::mod().Idioma_Actual = "Ingles";
    Rut_Tip_Pru_Ins(ins, "Ruta 10K", "Manual");
    EXPECT_EQ(items(crono), (QStringList{"Electronico", "Manual"}));
    EXPECT_EQ(items(cronoTwin), (QStringList{"Electronic", "Hand"}));
    EXPECT_EQ(crono.currentText(), "Manual");
    EXPECT_EQ(cronoTwin.currentText(), "Hand");
    EXPECT_FALSE(cronoTwin.isHidden());

    // Choosing another method must move the twin to the same index, and its count of 2 shows that
    // it too is rebuilt.
    Rut_Tip_Pru_Ins(ins, "Ruta 10K", "Electronico");
    EXPECT_EQ(cronoTwin.count(), 2);
    EXPECT_EQ(cronoTwin.currentIndex(), crono.currentIndex());
    EXPECT_EQ(cronoTwin.currentText(), "Electronic");

    Rut_Tip_Pru_Ins(ins, "Triple", "Electronico");
    EXPECT_TRUE(cronoTwin.isHidden());
    EXPECT_EQ(cronoTwin.count(), 0);
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");
}

TEST_F(TimingListWidgets, MarksBrowserAlwaysShowsElectronicAndKeepsItsItemsWhenHidden)
{
    shell::mod().Idioma_Actual = QString::fromUtf8("Español2");
    Rut_Tip_Pru_DetMar(mar, "Marcha 10 Km");
    EXPECT_FALSE(crono.isHidden());
    EXPECT_FALSE(cronol.isHidden());
    EXPECT_EQ(items(crono), (QStringList{"Electronico", "Manual"}));
    EXPECT_EQ(crono.currentText(), "Electronico");
    EXPECT_EQ(cronoTwin.count(), 2) << "Español2 counts as translated";
    EXPECT_EQ(cronoTwin.currentIndex(), 0);

    // "Ruta 10K" is untimed on this window. Unlike the entries window, the marks browser only
    // hides crono and leaves its two items and "Electronico" in place; the twin is emptied.
    Rut_Tip_Pru_DetMar(mar, "Ruta 10K");
    EXPECT_TRUE(crono.isHidden());
    EXPECT_TRUE(cronol.isHidden());
    EXPECT_EQ(crono.count(), 2);
    EXPECT_EQ(crono.currentText(), "Electronico");
    EXPECT_TRUE(cronoTwin.isHidden());
    EXPECT_EQ(cronoTwin.count(), 0);

    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    Rut_Tip_Pru_DetMar(mar, "Decathlon-100");
    EXPECT_TRUE(crono.isHidden());
    Rut_Tip_Pru_DetMar(mar, "800");
    // crono still held two items while hidden, so a count of 2 here means they were replaced and
    // not added to.
    EXPECT_EQ(crono.count(), 2);
    EXPECT_EQ(cronoTwin.count(), 0);
    EXPECT_EQ(reloads, 0);
}
