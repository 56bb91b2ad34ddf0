#include "tournaments/TournamentActions.h"

#include <QHash>

namespace tournaments {
namespace {

QHash<QString, TournamentAction>& registry()
{
    static QHash<QString, TournamentAction> actions;
    return actions;
}

} // namespace

void registerTournamentAction(const QString& controlName, TournamentAction action)
{
    registry().insert(controlName, std::move(action));
}

TournamentAction tournamentAction(const QString& controlName)
{
    return registry().value(controlName);
}

void clearTournamentActions()
{
    registry().clear();
}

} // namespace tournaments
