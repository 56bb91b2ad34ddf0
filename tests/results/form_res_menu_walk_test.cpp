// A walk of the keyboard over the results window's menu bars beside a mark cell: Alt and
// the bars' letters, F10, Alt alone, the arrows, Escape and Return, in sequences drawn from
// a fixed seed, every notice in a real modal loop closed by Escape.
#include "FormResFixture.h"
#include "support/MenuWalk.h"
#include "support/ModalNotice.h"
#include "support/SqlRows.h"

#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"

#include <QLineEdit>

using namespace results;
using testing_support::OpenCell;

namespace {

const QString kWalk1500 = "T-Mayores-M-1500-Manual-Final_A";

class FormResMenuWalkTest : public testing_support::FormResTest {};

} // namespace

// Whatever the keys, beside a refused mark, a taken one or none, the program stays up, no
// key tells more than one notice, a refusal runs no command, the open mark cell keeps what
// was typed and the base holds only the mark as it was or as taken.
TEST_F(FormResMenuWalkTest, TheProgramStaysUpAndTheMarkCellIsKeptWhateverTheMenuKeys)
{
    QStringList shown, ran;
    for (const char* name :
         {"CmdIns", "CmdRep", "planiblanco", "CmdFin", "CmdRecRTF", "CmdRecAut", "CmdPun",
          "CmdPPLEVTSCH", "CmdMed", "CmdMar", "CmdResRes", "FormSec1", "FormSec2", "FormAlt"})
        registerResultsCommand(name, [&ran, name = QString::fromLatin1(name)](FormRes&) {
            ran << name;
            shell::noticeMade(name);
        });
    athlete("A1", "Ana", "1990");
    athlete("A2", "Bea", "1991");
    event("velocidad_medio_fondo_fondo", kWalk1500, "1500");
    testing_support::closeEveryModalByEscape(seams, shown);
    int ana = -1, mark = -1;
    testing_support::MenuWalkWindow walk;
    walk.open = [&](OpenCell cell) -> std::unique_ptr<QWidget> {
        exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
        entry("velocidad_medio_fondo_fondo_tor_atl", kWalk1500, "A1", "3.50.2");
        entry("velocidad_medio_fondo_fondo_tor_atl", kWalk1500, "A2");
        auto w = std::make_unique<FormRes>();
        tournaments::Tournament t = copa("MAYORES-M-1500-MANUAL-\r\n");
        t.juveniles = false;
        if (!w->load(t))
            return nullptr;
        testing_support::choose(w->List_pru, "1500");
        const platform::Recordset& rs = w->Datos->recordset();
        mark = rs.fieldIndex(QStringLiteral("marca"));
        for (int row = 0; row < rs.RecordCount(); ++row)
            if (rs.valueAt(row, rs.fieldIndex(QStringLiteral("id_atl"))).toString() == "A1")
                ana = row;
        focusCell(*w, ana, mark);
        if (cell != OpenCell::None)
            testing_support::typeKeys(cell == OpenCell::Refused ? "352" : "3491");
        return w;
    };
    walk.editor = [&](QWidget& window) -> QLineEdit* {
        auto& w = static_cast<FormRes&>(window);
        auto* editor =
            qobject_cast<QLineEdit*>(w.Tabla->indexWidget(w.DatosModel->index(ana, mark)));
        return editor && editor->isVisible() ? editor : nullptr;
    };
    walk.stored = [] {
        return testing_support::sqlRows("SELECT marca FROM velocidad_medio_fondo_fondo_tor_atl "
                                        "WHERE id_atl = 'A1'")
            .value(0, "<no row>");
    };
    walk.refused = "3.52";
    walk.taken = "3.49.1";
    walk.values = {"3.50.2", "3.49.1"};
    walk.shown = &shown;
    walk.ran = &ran;
    testing_support::walkMenusOfTheWindow(walk);
}
