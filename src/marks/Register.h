#pragma once

namespace marks {

// The record look-up "Buscar" (CmdBusCom) of the results window.
void registerWindows();

} // namespace marks
