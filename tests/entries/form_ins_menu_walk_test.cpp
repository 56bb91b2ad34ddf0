// A walk of the keyboard over the entries window's menu bars beside a seed cell, opened by
// the keys typed, a double-click or F2: Alt and the bars' letters, F10, Alt alone, the
// arrows, Escape and Return, in sequences drawn from a fixed seed, every notice in a real
// modal loop closed by Escape.
#include "RefusedCellFixture.h"

#include "entries/EntriesCommands.h"
#include "entries/FormIns.h"
#include "shell/FormAten.h"
#include "support/MenuWalk.h"
#include "support/ModalNotice.h"

#include <QAction>

using namespace entries;
using testing_support::CellOpening;
using testing_support::OpenCell;

namespace {

class FormInsMenuWalkTest : public testing_support::RefusedCellTest {};

} // namespace

// Whatever the keys, beside a refused seed, a taken one or none, the program stays up, no
// key tells more than one notice, a refusal runs no command, the open seed cell keeps what
// was typed and the base holds only the seed as it was or as taken.
TEST_F(FormInsMenuWalkTest, TheProgramStaysUpAndTheSeedCellIsKeptWhateverTheMenuKeys)
{
    QStringList shown, ran;
    for (const char* name : {"CmdAtl1", "CmdAgr", "CmdAtlPru", "CmdCreXLS", "CmdRecIns",
                             "CmdRecInsU14", "CmdRecRes", "asig_num_atl", "CmdResIns"})
        registerEntriesCommand(name, [&ran, name = QString::fromLatin1(name)](FormIns&) {
            ran << name;
            shell::noticeMade(name);
        });
    handTimed1500();
    testing_support::closeEveryModalByEscape(seams, shown);
    testing_support::MenuWalkWindow walk;
    walk.open = [this](OpenCell cell, CellOpening opening) {
        enter1500();
        auto w = std::make_unique<FormIns>();
        openOn1500(*w);
        // Deleting Pablo's entry, or the event's, is a command of its own kind: not walked.
        w->cmdEli->setEnabled(false);
        w->cmdEliActpru->setEnabled(false);
        testing_support::moveTo(w->Tabla, 0, kSeed);
        w->Tabla->setFocus();
        if (cell != OpenCell::None) {
            testing_support::openCell(w->Tabla, 0, kSeed, opening);
            testing_support::typeKeys(cell == OpenCell::Refused ? "352" : "3502");
        }
        return std::unique_ptr<QWidget>(std::move(w));
    };
    walk.editor = [](QWidget& w) { return openCellEditor(static_cast<FormIns&>(w), 0, kSeed); };
    walk.stored = [] {
        return rows("SELECT mejor_marca FROM velocidad_medio_fondo_fondo_tor_atl WHERE id_atl = "
                    "'P1'")
            .value(0, "<no row>");
    };
    walk.refused = "3.52";
    walk.taken = "3.50.2";
    walk.values = {"<null>", "3.50.2"};
    walk.shown = &shown;
    walk.ran = &ran;
    testing_support::walkMenusOfTheWindow(walk);
}
