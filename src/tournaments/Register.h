#pragma once

namespace tournaments {

// What the main window runs of this folder: "Torneos" opens the tournament window,
// the "Parametros.." items open the reference-table editor, and the restart and the
// exit forget the tournament window (and with it the current tournament).
void registerWindows();

// The main menu's "Torneos": the tournament window, freshly loaded, shown modally.
void openTournamentWindow();

} // namespace tournaments
