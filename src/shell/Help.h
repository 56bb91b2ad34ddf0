#pragma once

#include <QString>

namespace shell {

// "[Ayuda]" of every window: sets FormMen().AuxAyu to the topic key, shows the help
// window modally, and sets it back to "XXXX".
void openHelp(const QString& topic);

} // namespace shell
