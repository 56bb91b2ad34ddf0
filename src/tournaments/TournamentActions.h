#pragma once

#include <QString>
#include <functional>

namespace tournaments {

// Commands of the tournament window that open windows of folders built on this one.
// Each such folder registers what its command does; a command with nothing registered
// stays disabled. Names are the controls':
//   "CmdIns" Inscripciones: the entries window of the current tournament, shown modally.
//   "CmdRes" Resultados: loads the results window; when its load finds no category to
//            offer it sets FormTorVars().AuxCrear to 1 and returns without showing it
//            (the tournament window then says so), otherwise shows it modally.
//   "CmdCre" Crear: the entries window in programme-creation mode (AuxRepPru is 1).
//   "CmdRep" Informes: the report window with the tournament reports.
// and the buttons of other subsystems placed on the window: "CmdCred" (credentials),
// "baseRes" (web copy), "Cmdftp" (upload), "cmd_update_datos_atletas" (licence data),
// "CmdBusArch" (file to download).
using TournamentAction = std::function<void()>;

void registerTournamentAction(const QString& controlName, TournamentAction action);
TournamentAction tournamentAction(const QString& controlName);
// Forgets every registration (tests).
void clearTournamentActions();

} // namespace tournaments
