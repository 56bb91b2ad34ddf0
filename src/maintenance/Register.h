#pragma once

namespace maintenance {

// Registers what the items of the menu "Base de datos.." do ("Reparar" and the title-case
// conversion of tournaments and athletes) and the tournament window's buttons "Subir
// Archivo al Servidor" and "Archivo para Descargar".
void registerWindows();

} // namespace maintenance
