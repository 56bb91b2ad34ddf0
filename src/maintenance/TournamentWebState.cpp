#include "maintenance/TournamentWebState.h"

#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QPointer>

namespace maintenance {

TournamentWebState& tournamentWebState()
{
    static TournamentWebState state;
    static QPointer<tournaments::FormTor> watched;
    tournaments::FormTor* window = &tournaments::formTor();
    if (watched != window) {
        state = {};
        watched = window;
        QObject::connect(window, &QDialog::finished, window, [] { state = {}; });
    }
    return state;
}

} // namespace maintenance
