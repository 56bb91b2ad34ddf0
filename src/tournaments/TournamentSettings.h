#pragma once

#include <QString>

namespace tournaments {

// The login (exact, letter case counting) for which the masters box "[WMA]" shows:
// an installation setting, "CUSTODIOGENTE-W" unless the installation changed it.
QString mastersLogin();

} // namespace tournaments
