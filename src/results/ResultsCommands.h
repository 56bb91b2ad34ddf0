#pragma once

#include <QString>
#include <functional>

namespace results {

class FormRes;

// Menu items and buttons of the results window whose windows or routines come from
// other work (entries, sheets, heats, photo-finish, marks, scoring, reports, list
// search, status codes). Each registers what its control does; a control with nothing
// registered stays disabled, its shortcut with it. Names are the controls':
// "CmdIns", "CmdRep", "planiblanco", "CmdOrd", "CmdFin", "CmdConv", "CmdRecRTF",
// "CmdRecAut", "CmdPPLEVTSCH", "CmdPun", "CmdMed", "CmdMar", "CmdSec", "CmdAlt",
// "CmdResRes", "CmdBusCat", "CmdBusPru", "CmdBusSer", "CmdBus", "CmdBusCom",
// "CmdCarMarMara", "cmd_ob_1" .. "cmd_ob_5".
using ResultsCommand = std::function<void(FormRes& window)>;

void registerResultsCommand(const QString& controlName, ResultsCommand command);
ResultsCommand resultsCommand(const QString& controlName);
// Forgets every registration (tests).
void clearResultsCommands();

} // namespace results
