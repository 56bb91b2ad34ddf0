#include "exchange/Register.h"

#include "exchange/FormEn.h"
#include "exchange/MarksExport.h"
#include "exchange/WebPublishing.h"
#include "shell/Launchers.h"
#include "tournaments/TournamentActions.h"

namespace exchange {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("envi"), openFormEn);
    shell::registerMenuAction(QStringLiteral("cmdxls"), exportMarks);
    tournaments::registerTournamentAction(QStringLiteral("baseRes"), baseRes_Click);
}

} // namespace exchange
