#pragma once

#include <QString>
#include <functional>

namespace results {

class FormRes;

// Menu items and buttons of the results window whose windows or routines come from
// other work (entries, sheets, heats, photo-finish, marks, scoring, reports). Each
// registers what its control does; a control with nothing registered stays disabled,
// its shortcut with it. Names are the controls': "CmdIns", "CmdRep", "planiblanco",
// "CmdFin", "CmdRecRTF", "CmdRecAut", "CmdPPLEVTSCH", "CmdPun", "CmdMed", "CmdMar",
// "CmdResRes", "CmdBusCom". The window writes the row being edited before it runs one.
// The attempt windows register under their own names and the window opens them:
// "FormSec1" and "FormSec2" ("Cargar secuencias", for the athlete of the grid's current
// row; the grid is read again afterwards), "FormAlt" ("Cargar alturas") and
// "FormCarMara" ("Cargar Marcas por Nº"). Each opener shows its window modally, or
// closes it at once when it has nothing to show.
using ResultsCommand = std::function<void(FormRes& window)>;

void registerResultsCommand(const QString& controlName, ResultsCommand command);
ResultsCommand resultsCommand(const QString& controlName);
// Forgets every registration (tests).
void clearResultsCommands();

} // namespace results
