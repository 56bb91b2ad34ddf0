#include "results/Register.h"

#include "platform/seams/Seams.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/TournamentActions.h"

#include <QPointer>

namespace results {
namespace {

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
    instance() = window.get();
    if (window->load(tournaments::currentTournament()))
        platform::seams::execModal(*window);
    instance().clear();
}

void registerWindows()
{
    tournaments::registerTournamentAction(QStringLiteral("CmdRes"), openResultsWindow);
    // "Inscripciones": the event read again, then the entries window on it.
    registerResultsCommand(QStringLiteral("CmdIns"), [](FormRes& window) {
        window.Rut_CmdReLo();
        window.repaint();
        window.Rut_CmdIns();
    });
}

} // namespace results
