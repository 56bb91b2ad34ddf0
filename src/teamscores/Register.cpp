/*
 * Connects two commands of the results window to createTeamWorkbook, one per workbook kind; each
 * handler reads the window's tournament when it runs, not at registration.
 */
#include "teamscores/Register.h"

#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "teamscores/TeamWorkbooks.h"

namespace teamscores {

void registerWindows()
{
    results::registerResultsCommand(QStringLiteral("CmdPun"), [](results::FormRes& window) {
        createTeamWorkbook(TeamWorkbookKind::Points, window.tournament(), &window);
    });
    results::registerResultsCommand(QStringLiteral("CmdMed"), [](results::FormRes& window) {
        createTeamWorkbook(TeamWorkbookKind::Medals, window.tournament(), &window);
    });
}

} // namespace teamscores
