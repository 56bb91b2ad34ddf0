#pragma once

#include "tournaments/Tournament.h"
#include "tournaments/TournamentStore.h"

#include <functional>
#include <vector>

namespace tournaments {

class FormTor;

// The public variables of the tournament window that other windows set and read.
struct FormTorState {
    int AuxRepPru = 0; // 1 while the entries window rebuilds the programme ("Crear")
    int AuxCrear = 0;  // set to 1 by the results window's load when it has no category
};
FormTorState& FormTorVars();

// The current tournament of the whole system: the one the tournament window shows, as
// its fields show it. `exists` is false while the window has no current tournament.
Tournament currentTournament();

// Replaces the programme text of the current tournament and saves the tournament
// (the entries window's rebuild of the programme). False when nothing could be saved.
bool saveProgramme(const QString& programme);

// A programme another window has written to the database: when the tournament window
// shows that tournament its copy follows, so that its next save keeps the new text.
void programmeStored(const QString& key, const QString& programme);

// Saves the current tournament as shown (Rut_Guardar).
bool saveCurrentTournament();

// The repair of the whole database: lists every real tournament in the tournament
// window and repairs each one in turn (Rep_Tor_Tod), which one of how many on the status
// line (and told to `progress`, when given). The tournaments that could not be
// repaired, each left as it was, with the reason in words; the caller shows
// repairFailuresNotice() for them instead of its message of success.
std::vector<RepairFailure>
repairAllTournaments(const std::function<void(int done, int total)>& progress = {});

// The one tournament window of the run, created (and loaded) on first need.
FormTor& formTor();
// Forgets it (restart and exit): the next use starts afresh.
void unloadFormTor();

} // namespace tournaments
