#pragma once

#include <QString>

namespace maintenance {

// "Generar Copia de seguridad": asks, logs, copies the working database to the menu
// backup (Copia_de_Seguridad/Base_competencia.db) and tells how it went. Administrators
// only.
void generateBackup();

// "Restaurar Copia de seguridad": asks, restores the menu backup (restoreFrom), tells how
// it went and restarts the main window. Administrators only.
void restoreBackup();

// Restores the backup at `path` after the same inspection as a received file (without the
// columns the schema upgrade adds). The backup is first copied beside the working file and
// made ready there (the tables and upgrade columns an older backup lacks, the indexes
// rebuilt under the program's collation, the log row of the restore); then the engine's
// backup copies it into the open working database in one step. A backup whose accounts let
// no administrator sign in (none at all, or none of that profile) is refused: once restored,
// nobody could sign in to restore again. On failure (with the reason) the working database
// stays as it was.
bool restoreFrom(const QString& path, QString* error = nullptr);

} // namespace maintenance
