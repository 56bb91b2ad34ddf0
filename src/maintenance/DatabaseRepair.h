#pragma once

#include <QString>
#include <optional>

namespace maintenance {

// What the file check finds wrong with the open database (its first finding); nothing
// when the file is sound.
std::optional<QString> fileDamage();

// "Reparar" of the menu "Base de datos..": asks; checks the file and rebuilds its indexes
// under the program's collation; repairs every real tournament, newest first; deletes the
// orphan rows; tells how it went. A damaged file, a tournament that cannot be repaired or
// a sweep that fails stop it before any row is deleted by the sweep. The tournament window
// is left with no current tournament.
void repairDatabase();

} // namespace maintenance
