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
// window "Armar Series", modal, for walks, combined events, road races, marathons and
// cross-country the event's result sheet (an event of another type prints nothing);
// without athletes "No existen Atletas".
void Planillas(results::FormRes& results);

// "Planilla en blanco": with athletes in the grid the event reloaded and the event's blank
// sheet shown with the line of its own teams (an event of another type prints nothing);
// without athletes "No existen Atletas".
void PlanillaEnBlanco(results::FormRes& results);

} // namespace heats
