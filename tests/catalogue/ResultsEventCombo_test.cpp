// Filling the results window's event list and its translated twin.
#include "catalogue/ResultsEventCombo.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace catalogue;

namespace {

QStringList items(const QComboBox& list)
{
    QStringList out;
    for (int i = 0; i < list.count(); ++i)
        out << list.itemText(i);
    return out;
}

// Each test starts from a base folder of its own with a known translation file, and from an input
// worth 13 names: the 42 km marathon, Alto, and Decathlon with its ten sub-events.
class ResultsEventComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The state is shared by the whole program, so it is copied before the first change and
        // put back in TearDown; otherwise the base folder and language set here would reach later
        // tests.
        saved = shell::mod();
        shell::mod().Ruta_Base = dir.path() + "/";
        shell::resetFormMen();
        shell::FormMen().AuxVisTxt = "VISTXT";
        QFile f(shell::mod().Ruta_Base + "Idioma.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Spanish name first, English second, Portuguese fourth. The marathon's blank fourth field
        // is what sends the Portuguese check to the shipped file. The file closes when f goes out
        // of scope, so it is complete on disk before a test reads it.
        f.write("Decathlon,Decathlon EN,,Decatlo\r\n"
                "Decathlon-100,Decathlon 100 m,,\r\n"
                "Decathlon-Alto,Decathlon high jump,,\r\n"
                "Alto,High jump,,Salto em altura\r\n"
                "42 kms Marathon,42 km marathon,,\r\n");
        in.category = "Mayores";
        in.sex = "M";
        in.marathon = BoxValue::Ticked;
        // The marathon line is a U20 one and still counts for Mayores, since distances are looked
        // up across categories.
        in.programme = "MAYORES-M-ALTO-\r\nMAYORES-M-DECATHLON-\r\nU20-M-42 KMS MARATHON-\r\n";
    }
    void TearDown() override { shell::mod() = saved; }

    QTemporaryDir dir;
    shell::ModuleState saved;
    ResultsListInput in;
    QComboBox List_pru;
    QComboBox List_Pru_Trad;
};

} // namespace

TEST_F(ResultsEventComboTest, TwinHoldsTheTranslationAtTheSamePosition)
{
    shell::mod().Idioma_Actual = "Ingles";
    Rut_Car_Pru_Res(List_pru, List_Pru_Trad, in);
    const QStringList spanish = resultsEventNames(in);
    // Positions follow from the input: 0 the marathon, 1 Alto, 2 Decathlon, 3 to 12 its
    // sub-events, so Decathlon-Alto, the fourth of them, stands at 6.
    ASSERT_EQ(spanish.size(), 13);
    EXPECT_EQ(items(List_pru), spanish);
    ASSERT_EQ(List_Pru_Trad.count(), List_pru.count());
    EXPECT_EQ(List_Pru_Trad.itemText(0), "42 km marathon");
    EXPECT_EQ(List_Pru_Trad.itemText(1), "High jump");
    EXPECT_EQ(List_Pru_Trad.itemText(2), "Decathlon EN");
    EXPECT_EQ(List_Pru_Trad.itemText(3), "Decathlon 100 m");
    EXPECT_EQ(List_Pru_Trad.itemText(4), "Decathlon-Long Jump")
        << "no line in the base folder's file: the shipped file's, whole name and all";
    EXPECT_EQ(List_Pru_Trad.itemText(6), "Decathlon high jump");
    EXPECT_EQ(List_pru.currentIndex(), 0);
    EXPECT_EQ(List_Pru_Trad.currentIndex(), 0);
    EXPECT_EQ(shell::FormMen().AuxVisTxt, "VISTXT");

    // A rebuild replaces both lists.
    in.sex = "F";
    // The programme has no women's line, so the second fill offers nothing and must still remove
    // the 13 old entries.
    Rut_Car_Pru_Res(List_pru, List_Pru_Trad, in);
    EXPECT_EQ(List_pru.count(), 0);
    EXPECT_EQ(List_Pru_Trad.count(), 0);
    EXPECT_EQ(List_pru.currentIndex(), -1);
    EXPECT_EQ(List_Pru_Trad.currentIndex(), -1);

    shell::mod().Idioma_Actual = "Portugues";
    in.sex = "M";
    Rut_Car_Pru_Res(List_pru, List_Pru_Trad, in);
    EXPECT_EQ(List_Pru_Trad.itemText(1), "Salto em altura");
    EXPECT_EQ(List_Pru_Trad.itemText(0), "Maratona de 42 km")
        << "no Portuguese in the file's own line: the shipped file's";
}

TEST_F(ResultsEventComboTest, SpanishLeavesTheTwinEmpty)
{
    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    // The stale entry shows that the twin is emptied, not merely left unfilled.
    List_Pru_Trad.addItem("old");
    Rut_Car_Pru_Res(List_pru, List_Pru_Trad, in);
    EXPECT_EQ(List_pru.count(), 13);
    EXPECT_EQ(List_pru.currentText(), "42 kms Marathon");
    EXPECT_EQ(List_Pru_Trad.count(), 0);
}

TEST_F(ResultsEventComboTest, TheClosingSelectionIsTheOnlyChoiceSeen)
{
    shell::mod().Idioma_Actual = "Ingles";
    List_pru.addItem("old event");
    List_Pru_Trad.addItem("old event");
    QStringList seen;
    // Each slot notes the count at the moment of the signal. A combo box by itself also signals
    // when cleared and when its first item arrives, so "0 of 13" as the sole entry proves the
    // refill was silent until the list was complete.
    QObject::connect(&List_pru, &QComboBox::currentIndexChanged, [&](int index) {
        seen << QStringLiteral("list %1 of %2").arg(index).arg(List_pru.count());
    });
    QObject::connect(&List_Pru_Trad, &QComboBox::currentIndexChanged, [&](int index) {
        seen << QStringLiteral("twin %1 of %2").arg(index).arg(List_Pru_Trad.count());
    });
    // isHidden reads a widget's own flag, so the labels can be checked without a window on screen.
    QLabel List_Crono, Cronol;
    List_Crono.setVisible(false);
    Cronol.setVisible(false);

    Rut_Car_Pru_Res(List_pru, List_Pru_Trad, in, &List_Crono, &Cronol);
    EXPECT_EQ(seen, QStringList({"list 0 of 13", "twin 0 of 13"}));
    EXPECT_FALSE(List_Crono.isHidden());
    EXPECT_FALSE(Cronol.isHidden());

    // An empty list takes no selection and raises nothing.
    seen.clear();
    // Otras has no list of its own, and with the marathon box clear nothing is left to offer.
    in.category = "Otras";
    in.marathon = BoxValue::Clear;
    Rut_Car_Pru_Res(List_pru, List_Pru_Trad, in);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(List_pru.currentText(), "");
}
