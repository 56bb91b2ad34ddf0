#pragma once

#include <QString>

namespace shell {

// Appends one row to the event log `Visor`: now, FormMen().AuxVisor and the signed-in
// user. A failure writes nothing and stops nobody.
void Rut_Visor();

// The usual call: the Spanish phrase translated, a blank and the name concerned.
void logEvent(const QString& spanishPhrase, const QString& name = {});

// Empties the scratch table `Claves`; false (with the reason) when it fails.
bool Rut_Vaciar_Claves(QString* error = nullptr);

} // namespace shell
