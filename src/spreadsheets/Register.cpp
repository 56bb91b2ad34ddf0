#include "spreadsheets/Register.h"

#include "entries/EntriesCommands.h"
#include "spreadsheets/SheetImport.h"

namespace spreadsheets {

void registerWindows()
{
    const std::pair<const char*, ImportKind> imports[] = {{"CmdRecIns", ImportKind::Entries},
                                                          {"CmdRecInsU14", ImportKind::Festival},
                                                          {"CmdRecRes", ImportKind::Results}};
    for (const auto& [control, kind] : imports)
        entries::registerEntriesCommand(
            QString::fromLatin1(control),
            [kind = kind](entries::FormIns& w) { receiveSheet(w, kind); });
}

} // namespace spreadsheets
