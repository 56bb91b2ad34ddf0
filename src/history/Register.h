#pragma once

namespace history {

// Registers the athletes window's openers of the rankings chart ("Graficos estadisticos") and of an
// athlete's marks history ("Historial de marcas"), and the body of the report that prints that
// history.
void registerWindows();

} // namespace history
