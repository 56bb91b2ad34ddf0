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

// Copies the backup at `path` over the working database with the engine's backup, after
// the same inspection as a received file (without the columns the schema upgrade adds,
// which it then adds); creates the tables an older backup lacks, re-indexes under the
// program's collation and logs the restore into the restored file. On failure (with the
// reason) the working database stays as it was.
bool restoreFrom(const QString& path, QString* error = nullptr);

} // namespace maintenance
