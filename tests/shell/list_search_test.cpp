// The list search box: which list it drives and which item each text selects.
#include "shell/FormBusCom.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"
#include "shell/TwinLists.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace shell;

namespace {

// Drives the search box against real combo boxes and checks which item each typed text selects.
// The fixture resets the shell state on a temporary folder and writes a small translation table
// there. A test either lets searchList open the box, with a handler queued in seams beforehand to
// type into it, or builds the box itself. Every edit of Buscar moves the current index of the
// driven list, so the tests read the result from the list and not from the box.
class ListSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(dir.path() + "/");
        ASSERT_TRUE(testing_support::writeTranslations(
            "100 metros llanos,100 metres\r\nSalto en largo,Long jump\r\n"
            "Lanzamiento de bala,Shot put\r\nSalto en alto,High jump\r\n"));
    }

    QTemporaryDir dir;
    testing_support::ScriptedSeams seams;
};

} // namespace

TEST_F(ListSearchTest, SelectsTheFirstItemBeginningWithTheTextElseTheFirstItem)
{
    QComboBox categories, twin;
    categories.addItems({"Mayores", "U18", "U16", "U14"});
    QList<int> seenByOpener;
    // Connected after addItems, because filling an empty combo box already moves its index from -1
    // to 0 and that change would be recorded too.
    QObject::connect(&categories, &QComboBox::currentIndexChanged,
                     [&](int i) { seenByOpener << i; });

    // Queued before searchList is called: the box runs modally inside that call, so the typing has
    // to be ready when it opens.
    seams.onNext<FormBusCom>([&](FormBusCom& box) {
        EXPECT_EQ(box.drivenList(), &categories);
        QTest::keyClicks(box.Buscar, "u1");
        EXPECT_EQ(categories.currentText(), "U18") << "U18 comes before U16";
        QTest::keyClick(box.Buscar, '6');
        EXPECT_EQ(categories.currentText(), "U16");
        box.Buscar->setText("16");
        EXPECT_EQ(categories.currentText(), "Mayores") << "a match inside an item is no match";
        box.Buscar->setText("U14");
        EXPECT_EQ(categories.currentText(), "U14");
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box.Buscar, Qt::Key_Backspace);
        EXPECT_EQ(categories.currentText(), "Mayores") << "an empty text selects the first item";
        QTest::keyClicks(box.Buscar, "mAYO");
        EXPECT_EQ(categories.currentText(), "Mayores");
        box.Buscar->clear();
        QSignalSpy closed(&box, &QDialog::finished);
        QTest::keyClick(box.Buscar, Qt::Key_Tab);
        EXPECT_EQ(closed.count(), 0) << "Tab does not close the box";
        // No item begins with an x, so the first one stays selected and the recorder gets no
        // further entry. The text stops at 40 of the 45 characters.
        QTest::keyClicks(box.Buscar, QString(45, 'x'));
        EXPECT_EQ(box.Buscar->text().size(), 40);
        QTest::keyClick(box.Buscar, Qt::Key_Return);
        EXPECT_EQ(closed.count(), 1);
        return box.result();
    });
    searchList(&categories, &twin);
    // Only real index changes are listed: "u" gives 1 and "u1" stays there, "u16" gives 2, "16"
    // gives 0, "U14" gives 3. The three Backspaces pass through "U1" (1), "U" (still 1) and the
    // empty text (0).
    EXPECT_EQ(seenByOpener, QList<int>({1, 2, 0, 3, 1, 0}))
        << "the opener's handler reacts to every change, while the box is open";
    EXPECT_EQ(categories.currentText(), "Mayores");
    EXPECT_EQ(twin.count(), 0);
}

TEST_F(ListSearchTest, OtherLanguagesSearchTheShownTwinAndTheSpanishListFollows)
{
    mod().Idioma_Actual = "Ingles";
    QComboBox events, twin;
    // Both lists hold the same events at the same positions, Spanish in the first and translated
    // in the second, so one index is valid for either. "High jump" and "Salto en alto" are both at
    // 3.
    fillTwinLists(events, twin,
                  {"100 metros llanos", "Salto en largo", "Lanzamiento de bala", "Salto en alto"});
    // The opener's own twin handler: the Spanish list takes the same index.
    QObject::connect(&twin, &QComboBox::currentIndexChanged,
                     [&](int i) { events.setCurrentIndex(i); });

    FormBusCom box(&events, &twin);
    EXPECT_EQ(box.drivenList(), &twin);
    QTest::keyClicks(box.Buscar, "HIGH");
    EXPECT_EQ(twin.currentText(), "High jump");
    EXPECT_EQ(events.currentText(), "Salto en alto");
    box.Buscar->setText("Salto");
    EXPECT_EQ(twin.currentIndex(), 0) << "the Spanish names are not what is shown";
    EXPECT_EQ(events.currentIndex(), 0);

    // A list without a twin is searched as it is in every language; an empty one stays empty.
    QComboBox heats, empty;
    heats.addItems({"Serie 1", "Serie 2", "Final"});
    FormBusCom heatSearch(&heats);
    QTest::keyClicks(heatSearch.Buscar, "fi");
    EXPECT_EQ(heats.currentText(), "Final");
    // With no items there is no first one to fall back to, so the index must stay at -1.
    FormBusCom emptySearch(&empty);
    QTest::keyClicks(emptySearch.Buscar, "x");
    EXPECT_EQ(empty.currentIndex(), -1);
}

TEST_F(ListSearchTest, AccentsCaseAndTheTildeOfTheEnyeDoNotCount)
{
    QComboBox names;
    names.addItems({"Lanzamiento de bala", QString::fromUtf8("Ñandú"), QString::fromUtf8("Núñez"),
                    QString::fromUtf8("Águila"), "Marcha"});
    FormBusCom box(&names);
    // Both sides are compared without marks or case: "NÚÑ" becomes "nun" and matches "nunez",
    // while "ÑA" becomes "na" and matches "nandu". "nx" matches nothing and so returns to the
    // first item.
    const std::pair<const char*, const char*> cases[] = {{"AGUI", "Águila"},
                                                         {"nu", "Núñez"},
                                                         {"ÑA", "Ñandú"},
                                                         {"na", "Ñandú"},
                                                         {"NÚÑ", "Núñez"},
                                                         {"nunez", "Núñez"},
                                                         {"nx", "Lanzamiento de bala"}};
    for (const auto& [text, selected] : cases) {
        box.Buscar->setText(QString::fromUtf8(text));
        EXPECT_EQ(names.currentText(), QString::fromUtf8(selected)) << text;
    }
}
