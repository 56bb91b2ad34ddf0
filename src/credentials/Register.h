#pragma once

namespace credentials {

// Registers what the athletes window's photo buttons do (remove, choose, the webcam) and
// the openers of the credentials window (the main menu's "Credenciales", the athletes
// window's "Credenciales " and the tournament window's "Credenciales Del Torneo").
void registerWindows();

} // namespace credentials
