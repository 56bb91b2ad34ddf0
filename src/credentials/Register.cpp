/*
 * Binds action names to the photo and credentials handlers; registering only stores the callables,
 * and no handler runs here.
 */
#include "credentials/Register.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "credentials/FormCapImg.h"
#include "credentials/FormCre.h"
#include "credentials/PhotoButtons.h"
#include "shell/Launchers.h"
#include "tournaments/TournamentActions.h"

namespace credentials {

void registerWindows()
{
    // The lambda asks for the athletes window when the action fires, not while registering.
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdEliFot"),
                              [] { removePhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdExa"),
                              [] { choosePhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdWeb"),
                              [] { takeWebcamPhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("Creden"), openFromMainMenu);
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdCre"),
                              [] { openFromAthletesWindow(athletes::formAtle()); });
    // The tournament window's action goes to a registry of its own, under the bare name without a
    // form prefix.
    tournaments::registerTournamentAction(QStringLiteral("CmdCred"), openFromTournament);
}

} // namespace credentials
