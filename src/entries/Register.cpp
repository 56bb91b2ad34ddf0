#include "entries/Register.h"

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
    instance() = window.get();
    window->load(tournaments::currentTournament());
    if (beforeShowing)
        beforeShowing(*window);
    platform::seams::execModal(*window);
    instance().clear();
}

} // namespace

void openEntriesWindow()
{
    openWindow();
}

void openEntriesFromResults()
{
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

void registerWindows()
{
    tournaments::registerTournamentAction(QStringLiteral("CmdIns"), openEntriesWindow);
    tournaments::registerTournamentAction(QStringLiteral("CmdCre"), openEntriesWindow);
}

} // namespace entries
