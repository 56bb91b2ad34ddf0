#include "maintenance/Register.h"

#include "maintenance/DatabaseRepair.h"
#include "maintenance/TitleCaseConversion.h"
#include "shell/Launchers.h"

namespace maintenance {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("repa"), repairDatabase);
    shell::registerMenuAction(QStringLiteral("MenbaseConv"), convertDataToTitleCase);
}

} // namespace maintenance
