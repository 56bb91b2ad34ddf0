/*
 * Opens the entries window modally, for the tournament window or for the results side, and ties
 * command names to its methods. Both ways in share one sequence: create, load, prepare, show. The
 * current window is held in a single QPointer, which openFormIns hands to other code while the
 * dialog runs. The command handlers take the window as an argument and capture nothing, so they
 * can be registered before a window exists.
 */
#include "entries/Register.h"

#include "entries/EntriesCommands.h"
#include "entries/FormIns.h"
#include "platform/seams/Seams.h"
#include "shell/FormMenState.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentActions.h"

#include <QAction>
#include <QPointer>

namespace entries {
namespace {

QPointer<FormIns>& instance()
{
    static QPointer<FormIns> window;
    return window;
}

// Each opening loads the window afresh; `beforeShowing` runs between load and show.
void openWindow(const std::function<void(FormIns&)>& beforeShowing = {})
{
    auto window = std::make_unique<FormIns>();
    // Set before load, so that code called during loading already finds the window through
    // openFormIns.
    instance() = window.get();
    window->load(tournaments::currentTournament());
    if (beforeShowing)
        beforeShowing(*window);
    platform::seams::execModal(*window);
    // The window is still alive here, until the unique_ptr deletes it on return; clearing first
    // keeps openFormIns from handing out one that is being destroyed.
    instance().clear();
}

} // namespace

void openEntriesWindow()
{
    openWindow();
}

void openEntriesFromResults()
{
    // Must come before openWindow, because load works in the context AuxPos holds.
    shell::FormMen().AuxPos = kContextResults;
    openWindow([](FormIns& window) {
        window.enableCommand(window.CmdResIns, false);
        window.Rut_Posta();
    });
}

FormIns* openFormIns()
{
    return instance().data();
}

void registerEntryCommands()
{
    // The athletes button and the menu open the register; the new-athlete button a new
    // athlete; the hidden button whichever the last of them left.
    const EntriesCommand openRegister = [](FormIns& w) {
        w.NuevoAtl = 0;
        w.Rut_Mos_FormAtle();
    };
    registerEntriesCommand(QStringLiteral("cmd_atletas_boton"), openRegister);
    registerEntriesCommand(QStringLiteral("CmdAtl1"), openRegister);
    registerEntriesCommand(QStringLiteral("CmdAgratl"), [](FormIns& w) {
        w.NuevoAtl = 1;
        w.Rut_Mos_FormAtle();
    });
    registerEntriesCommand(QStringLiteral("CmdAtl"), [](FormIns& w) { w.Rut_Mos_FormAtle(); });
    registerEntriesCommand(QStringLiteral("CmdAtlPru"), [](FormIns& w) { w.CmdAtlPru_Click(); });
    const EntriesCommand enter = [](FormIns& w) {
        w.Rut_Conv_Marca();
        w.Rut_CmdAgr();
    };
    registerEntriesCommand(QStringLiteral("cmd_inscribir_boton"), enter);
    registerEntriesCommand(QStringLiteral("CmdAgr"), enter);
    registerEntriesCommand(QStringLiteral("cmd_buscar_ultimo_numero"),
                           [](FormIns& w) { w.Rut_Ult_Num(); });
    registerEntriesCommand(QStringLiteral("asig_num_atl"),
                           [](FormIns& w) { w.asig_num_atl_Click(); });
}

void registerWindows()
{
    registerEntryCommands();
    // Both actions run the same function, which is not told which of them was chosen.
    tournaments::registerTournamentAction(QStringLiteral("CmdIns"), openEntriesWindow);
    tournaments::registerTournamentAction(QStringLiteral("CmdCre"), openEntriesWindow);
}

} // namespace entries
