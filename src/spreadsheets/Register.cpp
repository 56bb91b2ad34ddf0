#include "spreadsheets/Register.h"

#include "entries/EntriesCommands.h"
#include "entries/FormIns.h"
#include "spreadsheets/EntriesWorkbook.h"

namespace spreadsheets {

void registerWindows()
{
    entries::registerEntriesCommand(QStringLiteral("CmdCreXLS"), [](entries::FormIns& window) {
        createEntriesWorkbook(window.tournament());
    });
}

} // namespace spreadsheets
