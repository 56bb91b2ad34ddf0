// "Planillas", "Planilla en blanco" and "Enviar a otra serie" of the results window after a
// read of its heat that the database refused (another program holding the whole file,
// outside the write-ahead journal): they read the heat again first or say why they cannot,
// never "No existen Atletas" for a heat that has athletes.
#include "WindowFixture.h"
#include "heats/FormOpcSer.h"
#include "heats/FormSer.h"
#include "heats/Register.h"
#include "support/AnotherTool.h"

#include <QAction>

using namespace heats;
using results::FormRes;

namespace {

class RefusedReadCommandsTest : public testing_support::HeatWindowTest {
protected:
    QString notLoaded() const
    {
        return shell::messageText(QStringLiteral("No se pudo cargar la prueba: %1"),
                                  {QString::fromUtf8(testing_support::kHeldFileWords[0].words)});
    }
};

} // namespace

// The heat of three placed by "Orden y puesto" is read again while the file is held: the
// read is refused and the grid keeps its rows; "Planillas" says why it cannot go on. A heat
// chosen while the file is held leaves an empty grid: each command says why too. Once the
// file is free, each reads the heat first and opens its window on it.
TEST_F(RefusedReadCommandsTest, SheetsAndAdvancesReadTheHeatAgainOrSayWhy)
{
    registerWindows();
    field(hundred(), "Final_A", 3);
    field(hundred(), "Serie_1", 3, 4);
    FormRes r;
    open(r, "100", "Final_A");
    r.CmdOrd->trigger();
    ASSERT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    {
        testing_support::FileHeldWholeByAnotherProgram other(db.databaseFile());
        ASSERT_TRUE(other.held);
        answerNext();
        r.CmdOrd->trigger();
        answerNext();
        r.CmdRep->trigger();
        EXPECT_EQ(messages, (QStringList{notLoaded(), notLoaded()}));
        EXPECT_EQ(r.Datos->recordset().RecordCount(), 3);

        messages.clear();
        answerNext();
        choose(r.List_Ser, "Serie_1");
        ASSERT_EQ(r.Datos->recordset().RecordCount(), 0);
        for (QAction* command : {r.CmdRep, r.planiblanco, r.CmdFin}) {
            answerNext();
            command->trigger();
        }
        EXPECT_EQ(messages, QStringList(4, notLoaded()));
        EXPECT_EQ(seams.shownWindows, QStringList(6, "shell::FormAten")) << "notices alone";
    }
    messages.clear();
    QStringList opened;
    seams.onNext<FormSer>([&](FormSer& w) {
        opened << w.windowTitle() + ' ' + r.List_Ser->currentText();
        return int(QDialog::Rejected);
    });
    seams.onNext<FormOpcSer>([&](FormOpcSer& w) {
        opened << w.windowTitle() + ' ' + w.TotSerFin;
        return int(QDialog::Rejected);
    });
    r.CmdFin->trigger();
    r.CmdRep->trigger();
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(opened, (QStringList{"Enviar a Serie_1", "Armar Series Serie_1"}));
    EXPECT_EQ(r.Datos->recordset().RecordCount(), 3);
}
