/*
 * Hooks the results window into the tournament window's actions, hooks the windows opened from it
 * into the results commands, and keeps track of the results window while it is open.
 * registerWindows has to run before those commands can be found.
 */
#include "results/Register.h"

#include "platform/seams/Seams.h"
#include "results/FormAlt.h"
#include "results/FormCarMara.h"
#include "results/FormRes.h"
#include "results/FormSec1.h"
#include "results/FormSec2.h"
#include "results/ResultsCommands.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentActions.h"

#include <QPointer>

namespace results {
namespace {

// A QPointer turns null by itself when its window is destroyed, so it cannot dangle.
QPointer<FormRes>& instance()
{
    static QPointer<FormRes> window;
    return window;
}

} // namespace

FormRes* openFormRes()
{
    return instance().data();
}

void openResultsWindow()
{
    // Each opening loads the window afresh; its public variables outlive it.
    auto window = std::make_unique<FormRes>();
    // Set before the load, so code that runs during it can already reach the window through
    // openFormRes.
    instance() = window.get();
    if (window->load(tournaments::currentTournament()))
        platform::seams::execModal(*window);
    // Cleared while the window still exists; it is destroyed just after, when the function
    // returns.
    instance().clear();
}

void registerWindows()
{
    tournaments::registerTournamentAction(QStringLiteral("CmdRes"), openResultsWindow);
    registerResultsCommand(QStringLiteral("FormSec1"), openFormSec1);
    registerResultsCommand(QStringLiteral("FormSec2"), openFormSec2);
    registerResultsCommand(QStringLiteral("FormAlt"), openFormAlt);
    registerResultsCommand(QStringLiteral("FormCarMara"), openFormCarMara);
    // "Inscripciones": the event read again, then the entries window on it.
    registerResultsCommand(QStringLiteral("CmdIns"), [](FormRes& window) {
        window.Rut_CmdReLo();
        window.repaint();
        window.Rut_CmdIns();
    });
}

} // namespace results
