#include "maintenance/Register.h"

#include "maintenance/Backups.h"
#include "maintenance/DatabaseRepair.h"
#include "maintenance/ReceiveDatabase.h"
#include "maintenance/TitleCaseConversion.h"
#include "shell/Launchers.h"

namespace maintenance {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("repa"), repairDatabase);
    shell::registerMenuAction(QStringLiteral("MenbaseConv"), convertDataToTitleCase);
    shell::registerMenuAction(QStringLiteral("rec"), receiveDatabase);
    shell::registerMenuAction(QStringLiteral("GenCopSeg"), generateBackup);
    shell::registerMenuAction(QStringLiteral("ResCoSeg"), restoreBackup);
}

} // namespace maintenance
