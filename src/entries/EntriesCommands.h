#pragma once

#include <QString>
#include <functional>

namespace entries {

class FormIns;

// Menu items and buttons of the entries window whose work comes from other windows or
// folders (athlete search and picker, the entry itself, bib numbers, spreadsheets,
// reports). Each registers what its control does; a control with nothing registered
// stays disabled, its shortcut with it. Names are the controls': "CmdAtl1", "CmdAgr",
// "CmdAtlPru", "CmdCreXLS", "CmdRecIns", "CmdRecInsU14", "CmdRecRes", "asig_num_atl",
// "CmdResIns", "cmd_atletas_boton", "CmdAgratl", "cmd_inscribir_boton",
// "cmd_buscar_ultimo_numero", "CmdAtl".
using EntriesCommand = std::function<void(FormIns& window)>;

void registerEntriesCommand(const QString& controlName, EntriesCommand command);
EntriesCommand entriesCommand(const QString& controlName);
// Forgets every registration (tests).
void clearEntriesCommands();

} // namespace entries
