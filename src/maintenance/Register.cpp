#include "maintenance/Register.h"

#include "maintenance/Backups.h"
#include "maintenance/DatabaseRepair.h"
#include "maintenance/DownloadFiles.h"
#include "maintenance/FormFTP.h"
#include "maintenance/LicenceTeamCodes.h"
#include "maintenance/ReceiveDatabase.h"
#include "maintenance/ResultsServer.h"
#include "maintenance/SheetSynchronisation.h"
#include "maintenance/TitleCaseConversion.h"
#include "maintenance/UploadAtTheEnd.h"
#include "shell/Launchers.h"
#include "tournaments/TournamentActions.h"

namespace maintenance {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("repa"), repairDatabase);
    shell::registerMenuAction(QStringLiteral("MenbaseConv"), convertDataToTitleCase);
    tournaments::registerTournamentAction(QStringLiteral("Cmdftp"), openFormFTP);
    tournaments::registerTournamentAction(QStringLiteral("CmdBusArch"), CmdBusArch_Click);
    shell::registerMenuAction(QStringLiteral("sincro_club"), synchroniseClubs);
    shell::registerMenuAction(QStringLiteral("sincro_aso"), synchroniseAssociations);
    shell::registerMenuAction(QStringLiteral("sincro_atleta"), synchroniseAthletes);
    shell::registerMenuAction(QStringLiteral("cmdinfoatllic"), importTeamCodesOfFederation);
    tournaments::registerTournamentAction(QStringLiteral("cmd_update_datos_atletas"),
                                          importTeamCodesOfTournament);
    shell::registerMenuAction(QStringLiteral("rec"), receiveDatabase);
    shell::registerMenuAction(QStringLiteral("GenCopSeg"), generateBackup);
    shell::registerMenuAction(QStringLiteral("ResCoSeg"), restoreBackup);
    // A password written into the settings by hand is hidden from other accounts at once,
    // not at the first upload.
    shell::registerStartTask(QStringLiteral("ftp password"), protectStoredPassword);
    // An upload under way is waited for or stopped, and told, before the program ends.
    shell::registerEndTask(QStringLiteral("upload"), settleUploadAtTheEnd);
}

} // namespace maintenance
