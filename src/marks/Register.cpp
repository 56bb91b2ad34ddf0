#include "marks/Register.h"

#include "marks/RecordLookup.h"
#include "results/ResultsCommands.h"

namespace marks {

void registerWindows()
{
    results::registerResultsCommand(QStringLiteral("CmdBusCom"), Rut_Bus_Rec_Pru);
}

} // namespace marks
