#pragma once

#include <QString>

namespace maintenance {

// What the tournament window's web publishing keeps while the window stays open: empty
// when the window opens, each text replaced by the next choice or pick.
struct TournamentWebState {
    QString Ruta_Sel;   // the folder last chosen through Rut_Sel_Dir, ending with "/"
    QString Ruta_Arc;   // the downloadable file last picked
    QString Ext_Arc;    // its extension with its dot, or empty
    QString Ruta_Copia; // its kept copy in the base folder
};

// The state of the tournament window now loaded; a new window, or the same one opened
// again after it was closed, starts empty.
TournamentWebState& tournamentWebState();

} // namespace maintenance
