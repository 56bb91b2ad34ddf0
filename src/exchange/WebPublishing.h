#pragma once

#include <QString>

namespace exchange {

// The name of the published web copy in the folder the user chooses.
inline const QString kPublishedWebCopy = QStringLiteral("base_competencia.db");

// "Procesar" of the tournament window's "Sitio Web" (Rut_Procesar_Web): builds the web
// copy of the current tournament, asks for a folder (Rut_Sel_Dir) and copies it there as
// kPublishedWebCopy. Nothing without a current tournament; a cancelled choice copies into
// the folder chosen before, and with none before copies nothing. A failed build is told
// and ends the run; a failed compaction is shown and the copy is published as it stands.
void baseRes_Click();

// Copies `file` to `target` whole or not at all (through "<target>.part"), replacing it.
// Refused, like every copy, over the working database or one of its backups.
bool publishFile(const QString& file, const QString& target, QString* error);

} // namespace exchange
