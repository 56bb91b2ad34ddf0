// "Enviar a otra serie": the window "Enviar a" over the results window.
#include "WindowFixture.h"
#include "heats/FormSer.h"
#include "heats/Register.h"

#include <QAction>

using namespace heats;
using results::FormRes;

namespace {

class FormSerTest : public testing_support::HeatWindowTest {};

// Gives the texts in list order, duplicates included, so comparing two boxes also checks their
// order.
QStringList items(const QComboBox* list)
{
    QStringList all;
    for (int i = 0; i < list->count(); ++i)
        all << list->itemText(i);
    return all;
}

} // namespace

TEST_F(FormSerTest, MovesTheCurrentRowAndReloadsTheHeatItLeft)
{
    registerWindows();
    field(hundred(), "Serie_1", 2);
    FormRes r;
    // Serie_3 has no athletes here, so the command answers with a notice instead of opening its
    // window.
    open(r, "100", "Serie_3");
    answerNext();
    r.CmdFin->trigger();
    EXPECT_EQ(messages, QStringList{shown("No existen Atletas")});

    choose(r.List_Ser, "Serie_1");
    ASSERT_EQ(r.Datos->recordset().value(u"id_atl").toString(), "W01");
    QStringList offered;
    // The handler runs while CmdFin is being triggered below, so it has to be queued first.
    seams.onNext<FormSer>([&](FormSer& w) {
        offered = items(w.List_Ser);
        EXPECT_EQ(w.List_Ser->currentText(), "Final_A");
        EXPECT_EQ(w.windowTitle(), "Enviar a");
        choose(w.List_Ser, "Serie_2");
        w.CmdAce1->trigger();
        // The window stays for the next athlete: the grid now stands on W02.
        EXPECT_EQ(r.Datos->recordset().RecordCount(), 1);
        // No heat is chosen again: the list still stands on Serie_2, so W02 follows W01 there.
        w.CmdAce1->trigger();
        return int(QDialog::Rejected);
    });
    r.CmdFin->trigger();
    EXPECT_EQ(offered, items(r.List_Ser));
    EXPECT_EQ(heat(hundred(), "Serie_2", "id_atl, mejor_marca"),
              (QStringList{"W01|12.01", "W02|12.02"}));
    // A move from one Serie to another removes the old row, so both athletes are gone from here.
    EXPECT_EQ(heat(hundred(), "Serie_1"), QStringList{});
    EXPECT_EQ(r.Datos->recordset().RecordCount(), 0);
}
