#include "history/Register.h"

#include "athletes/AthleteRecord.h"
#include "athletes/FormAtle.h"
#include "athletes/Register.h"
#include "history/AthleteMarksReportBody.h"
#include "history/FormDetAtl.h"
#include "history/FormGra.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "shell/Launchers.h"

namespace history {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdGraest"), [] {
        athletes::FormAtle& athletes = athletes::formAtle();
        openRankingsChart(athletes.boxText(athletes::BoxKey), &athletes);
    });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdDet"), openMarksHistory);
    reports::registerReportBody(reports::AthleteMarks, athleteMarksReportBody);
}

} // namespace history
