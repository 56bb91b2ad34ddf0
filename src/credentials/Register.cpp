#include "credentials/Register.h"

#include "athletes/Register.h"
#include "credentials/AthleteMarksReportBody.h"
#include "credentials/FormCapImg.h"
#include "credentials/FormDetAtl.h"
#include "credentials/PhotoButtons.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "shell/Launchers.h"

namespace credentials {

void registerWindows()
{
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdEliFot"),
                              [] { removePhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdExa"),
                              [] { choosePhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdWeb"),
                              [] { takeWebcamPhoto(athletes::formAtle()); });
    shell::registerMenuAction(QStringLiteral("FormAtle.CmdDet"), openMarksHistory);
    reports::registerReportBody(reports::AthleteMarks, athleteMarksReportBody);
}

} // namespace credentials
