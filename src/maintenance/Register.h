#pragma once

namespace maintenance {

// Registers what the items of the menu "Base de datos.." do: "Reparar" and the title-case
// conversion of tournaments and athletes.
void registerWindows();

} // namespace maintenance
