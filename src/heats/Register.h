#pragma once

namespace results {
class FormRes;
}

namespace heats {

// Registers the results window's "Planillas" (for the events whose heats are built here)
// and "Enviar a otra serie".
void registerWindows();

// "Planillas": the event conditions written back; with athletes in the grid the event
// reloaded, and for sprints, hurdles, jumps, throws and relays the window "Armar
// Series", modal; without athletes "No existen Atletas".
void Planillas(results::FormRes& results);

} // namespace heats
