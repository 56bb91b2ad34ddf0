#pragma once

namespace teamscores {

// Registers the results window's "Crear puntaje" and "Crear Medallero": the team points and
// medal workbooks.
void registerWindows();

} // namespace teamscores
