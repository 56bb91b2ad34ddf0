#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// The one upper-casing of every box and grid cell that forces capitals: every letter
// that has a capital gets it ("córdoba" -> "CÓRDOBA", "ñandú" -> "ÑANDÚ"). One character
// gives one character ("ß" stays), so typing limits and caret positions still hold.
QString upperCased(QStringView text);

} // namespace platform
