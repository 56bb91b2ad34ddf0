#include "photofinish/Register.h"

#include "photofinish/FormArcFin.h"
#include "photofinish/FormCreArc.h"
#include "photofinish/ReceiveResults.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "shell/Launchers.h"

namespace photofinish {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("unifinis"), openFormArcFin);
    results::registerResultsCommand(QStringLiteral("CmdPPLEVTSCH"), [](results::FormRes& window) {
        Rut_CmdPPLEVTSCH(window.tournament(), &window);
    });
    results::registerResultsCommand(QStringLiteral("CmdRecAut"), Rut_CmdRecAut);
    results::registerResultsCommand(QStringLiteral("CmdRecRTF"), Rut_CmdRecRTF);
}

} // namespace photofinish
