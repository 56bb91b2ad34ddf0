#include "credentials/Register.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "credentials/AthleteMarksReportBody.h"
#include "credentials/FormCapImg.h"
#include "credentials/FormCre.h"
#include "credentials/FormDetAtl.h"
#include "credentials/FormGra.h"
#include "credentials/PhotoButtons.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "shell/Launchers.h"
#include "tournaments/TournamentActions.h"

namespace credentials {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdEliFot"),
                              [] { removePhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdExa"),
                              [] { choosePhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdWeb"),
                              [] { takeWebcamPhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdGraest"), [] {
        athletes::FormAtle& athletes = athletes::formAtle();
        openRankingsChart(athletes.boxText(athletes::BoxKey), &athletes);
    });
    shell::registerMenuAction(QStringLiteral("Creden"), openFromMainMenu);
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdCre"),
                              [] { openFromAthletesWindow(athletes::formAtle()); });
    tournaments::registerTournamentAction(QStringLiteral("CmdCred"), openFromTournament);
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdDet"), openMarksHistory);
    reports::registerReportBody(reports::AthleteMarks, athleteMarksReportBody);
}

} // namespace credentials
