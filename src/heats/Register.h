#pragma once

namespace results {
class FormRes;
}

namespace heats {

// Registers the heat-sheet printer and the results window's "Planillas", "Planilla en
// blanco" and "Enviar a otra serie".
void registerWindows();

// "Planillas": the event conditions written back; with athletes in the grid the line of
// teams built, the event reloaded, and for sprints, hurdles, jumps, throws and relays the
// window "Armar Series", modal (the other types say which sheet is still missing);
// without athletes "No existen Atletas".
void Planillas(results::FormRes& results);

// "Planilla en blanco": with athletes in the grid the event reloaded and the blank sheet
// of a sprint, hurdles, jumps, throws or relay event shown with the line of the event's
// own teams; the other types say which sheet is still missing; without athletes "No
// existen Atletas".
void PlanillaEnBlanco(results::FormRes& results);

} // namespace heats
