#include "maintenance/Register.h"

#include "maintenance/DatabaseRepair.h"
#include "maintenance/DownloadFiles.h"
#include "maintenance/FormFTP.h"
#include "maintenance/TitleCaseConversion.h"
#include "shell/Launchers.h"
#include "tournaments/TournamentActions.h"

namespace maintenance {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("repa"), repairDatabase);
    shell::registerMenuAction(QStringLiteral("MenbaseConv"), convertDataToTitleCase);
    tournaments::registerTournamentAction(QStringLiteral("Cmdftp"), openFormFTP);
    tournaments::registerTournamentAction(QStringLiteral("CmdBusArch"), CmdBusArch_Click);
}

} // namespace maintenance
