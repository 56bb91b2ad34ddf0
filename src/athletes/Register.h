#pragma once

namespace athletes {

class FormAtle;

// Registers the main menu's "Atletas" (the athletes window as the plain register) and
// the unloading of the athletes window by the restart and the exit.
void registerWindows();

// The athletes window: one for the whole program, loaded on first use and kept until it
// is unloaded (closed by the user, restart, exit). Callers that pick an athlete set
// FormMen().AuxAtl, call Rut_Carg_FormAtle() and show it modally.
FormAtle& formAtle();
bool isFormAtleLoaded();
void unloadFormAtle();

} // namespace athletes
