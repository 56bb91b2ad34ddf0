#pragma once

#include <QString>

namespace tournaments {

// Settings of the tournament window.
struct TournamentSettings {
    // The login (exact, letter case counting) for which the masters box "[WMA]" shows.
    QString mastersLogin = QStringLiteral("CUSTODIOGENTE-W");
};

TournamentSettings& settings();

} // namespace tournaments
