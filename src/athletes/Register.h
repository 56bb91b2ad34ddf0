#pragma once

#include "athletes/PickerCaller.h"

#include <functional>

namespace athletes {

class FormAtle;

// Registers the main menu's "Atletas" (the athletes window as the plain register) and
// the unloading of the athletes window by the restart and the exit.
void registerWindows();

// The athletes window: one for the whole program, loaded on first use and kept until it
// is unloaded (closed by the user, restart, exit). A pick only hides it.
FormAtle& formAtle();
bool isFormAtleLoaded();
// Unloads the window; while the entries window is loaded its hand-back runs first (the
// bib of the athlete picked last, the relay team names).
void unloadFormAtle();

// Opens the athletes window for a caller: `mode` into FormMen().AuxAtl, the caller's
// interface, the set-up for the mode, `beforeShowing`, then the modal show. Closed by
// the user, the window is unloaded. True when a pick ended the show.
bool openPicker(int mode, PickerCaller caller,
                const std::function<void(FormAtle&)>& beforeShowing = {});

} // namespace athletes
