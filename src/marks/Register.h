#pragma once

namespace marks {

// The record look-up "Buscar" (CmdBusCom) and "Cargar otras marcas" (CmdMar) of the results
// window; the main menus "Marcas", "Ranking" and "Records".
void registerWindows();

} // namespace marks
