/*
 * Connects the marks code to the windows that launch it by registering handlers under command and
 * menu names; nothing opens until one of them is triggered. The three menu actions share one
 * browser and differ only in the mode passed.
 */
#include "marks/Register.h"

#include "marks/MarksBrowser.h"
#include "marks/MarksReportBody.h"
#include "marks/RecordLookup.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "results/ResultsCommands.h"
#include "shell/Launchers.h"

namespace marks {

void registerWindows()
{
    results::registerResultsCommand(QStringLiteral("CmdBusCom"), Rut_Bus_Rec_Pru);
    results::registerResultsCommand(QStringLiteral("CmdMar"), openMarksFromResults);
    shell::registerMenuAction(QStringLiteral("Mar"), [] { openMarksBrowser(Mode::Marks); });
    shell::registerMenuAction(QStringLiteral("Ran"), [] { openMarksBrowser(Mode::Ranking); });
    reports::registerReportBody(reports::Marks, marksReportBody);
    shell::registerMenuAction(QStringLiteral("reco"), [] { openMarksBrowser(Mode::Records); });
}

} // namespace marks
