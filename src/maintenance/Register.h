#pragma once

namespace maintenance {

// Registers what the items of the menu "Base de datos.." do ("Reparar", the title-case
// conversion of tournaments and athletes, the three workbook synchronisations, receiving
// an exchange file, the backup and its restore), the
// tournament window's buttons "Subir Archivo al Servidor" and "Archivo para Descargar",
// and the two buttons that bring the athletes' team codes from the licence service.
void registerWindows();

} // namespace maintenance
