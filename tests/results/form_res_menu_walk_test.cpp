// A walk of the keyboard over the results window's menu bars beside a mark, a bib or a lane
// cell, opened by the keys typed, a double-click or F2: Alt and the bars' letters, F10, Alt
// alone, the arrows, Escape and Return, in sequences drawn from a fixed seed, every notice in
// a real modal loop closed by Escape.
#include "FormResFixture.h"
#include "support/MenuWalk.h"
#include "support/ModalNotice.h"
#include "support/SqlRows.h"

#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"

#include <QLineEdit>

using namespace results;
using testing_support::CellOpening;
using testing_support::OpenCell;

namespace {

const QString kWalk1500 = "T-Mayores-M-1500-Manual-Final_A";

class FormResMenuWalkTest : public testing_support::FormResTest {
protected:
    // The cell of Ana's row walked beside: its field, the keys of a text refused and of one
    // taken with the texts the cell then shows, and what Ana's row holds there at first.
    struct WalkedCell {
        const char* field;
        const char* refusedKeys;
        const char* refused;
        const char* takenKeys;
        const char* taken;
        const char* before;
    };

    // Ana (bib 9, lane 4, 3.50.2) and Bea (bib 10, lane 5) in the hand-timed 1500 of the
    // seniors; every command of later work registered, showing its name as a notice.
    void SetUp() override
    {
        FormResTest::SetUp();
        for (const char* name :
             {"CmdIns", "CmdRep", "planiblanco", "CmdFin", "CmdRecRTF", "CmdRecAut", "CmdPun",
              "CmdPPLEVTSCH", "CmdMed", "CmdMar", "CmdResRes", "FormSec1", "FormSec2", "FormAlt"})
            registerResultsCommand(name, [this, name = QString::fromLatin1(name)](FormRes&) {
                ran << name;
                shell::noticeMade(name);
            });
        athlete("A1", "Ana", "1990");
        athlete("A2", "Bea", "1991");
        event("velocidad_medio_fondo_fondo", kWalk1500, "1500");
        testing_support::closeEveryModalByEscape(seams, shown);
    }

    // Walks the menus beside Ana's `cell`, opened the ways of the walk, the cursor on her
    // mark before a double-click as a click leaves it.
    void walkBeside(const WalkedCell& cell)
    {
        SCOPED_TRACE(cell.field);
        shown.clear();
        ran.clear();
        int ana = -1, at = -1;
        testing_support::MenuWalkWindow walk;
        walk.open = [&](OpenCell state, CellOpening opening) -> std::unique_ptr<QWidget> {
            exec("DELETE FROM velocidad_medio_fondo_fondo_tor_atl");
            entry("velocidad_medio_fondo_fondo_tor_atl", kWalk1500, "A1", "3.50.2");
            entry("velocidad_medio_fondo_fondo_tor_atl", kWalk1500, "A2");
            exec("UPDATE velocidad_medio_fondo_fondo_tor_atl SET numero = CASE id_atl WHEN "
                 "'A1' THEN '9' ELSE '10' END, Andanivel = CASE id_atl WHEN 'A1' THEN '4' "
                 "ELSE '5' END");
            auto w = std::make_unique<FormRes>();
            tournaments::Tournament t = copa("MAYORES-M-1500-MANUAL-\r\n");
            t.juveniles = false;
            if (!w->load(t))
                return nullptr;
            testing_support::choose(w->List_pru, "1500");
            const platform::Recordset& rs = w->Datos->recordset();
            at = rs.fieldIndex(QString::fromLatin1(cell.field));
            for (int row = 0; row < rs.RecordCount(); ++row)
                if (rs.valueAt(row, rs.fieldIndex(QStringLiteral("id_atl"))).toString() == "A1")
                    ana = row;
            const bool byMouse = state != OpenCell::None && opening == CellOpening::DoubleClick;
            focusCell(*w, ana, byMouse ? rs.fieldIndex(QStringLiteral("marca")) : at);
            if (state != OpenCell::None) {
                testing_support::openCell(w->Tabla, ana, at, opening);
                testing_support::typeKeys(QString::fromLatin1(
                    state == OpenCell::Refused ? cell.refusedKeys : cell.takenKeys));
            }
            return w;
        };
        walk.editor = [&](QWidget& window) -> QLineEdit* {
            auto& w = static_cast<FormRes&>(window);
            auto* editor =
                qobject_cast<QLineEdit*>(w.Tabla->indexWidget(w.DatosModel->index(ana, at)));
            return editor && editor->isVisible() ? editor : nullptr;
        };
        walk.stored = [&cell] {
            return testing_support::sqlRows(
                       QStringLiteral("SELECT %1 FROM velocidad_medio_fondo_fondo_tor_atl "
                                      "WHERE id_atl = 'A1'")
                           .arg(QString::fromLatin1(cell.field)))
                .value(0, "<no row>");
        };
        walk.refused = QString::fromLatin1(cell.refused);
        walk.taken = QString::fromLatin1(cell.taken);
        walk.values = {QString::fromLatin1(cell.before), walk.taken};
        walk.shown = &shown;
        walk.ran = &ran;
        testing_support::walkMenusOfTheWindow(walk);
    }

    QStringList shown, ran;
};

} // namespace

// Whatever the keys, beside a refused mark, a taken one or none, the program stays up, no
// key tells more than one notice, a refusal runs no command, the open mark cell keeps what
// was typed and the base holds only the mark as it was or as taken.
TEST_F(FormResMenuWalkTest, TheProgramStaysUpAndTheMarkCellIsKeptWhateverTheMenuKeys)
{
    walkBeside({"marca", "352", "3.52", "3491", "3.49.1", "3.50.2"});
}

// The same beside a bib (another athlete's refused) and a lane (past the heat's refused),
// which are also checked against the rest of the grid. Before, a bib or lane opened by a
// double-click was told its refusal as a menu bar took the focus, and dropped.
TEST_F(FormResMenuWalkTest, TheProgramStaysUpAndABibOrLaneCellIsKeptWhateverTheMenuKeys)
{
    for (const WalkedCell& cell : {WalkedCell{"numero", "10", "10", "11", "11", "9"},
                                   WalkedCell{"Andanivel", "99", "99", "3", "3", "4"}})
        walkBeside(cell);
}
