#pragma once

#include <QSqlDatabase>
#include <QString>

namespace shell {

// Appends one row to the event log `Visor`: now, FormMen().AuxVisor and the signed-in
// user. A failure writes nothing and stops nobody.
void Rut_Visor();
// The same row into another file of the program (a restored database before it goes live).
void Rut_Visor(QSqlDatabase db);

// The usual call: the Spanish phrase translated, a blank and the name concerned.
void logEvent(const QString& spanishPhrase, const QString& name = {});
void logEvent(QSqlDatabase db, const QString& spanishPhrase, const QString& name = {});

// Empties the scratch table `Claves`; false (with the reason) when it fails.
bool Rut_Vaciar_Claves(QString* error = nullptr);

} // namespace shell
