#include "reports/Register.h"

#include "entries/EntriesCommands.h"
#include "platform/seams/Seams.h"
#include "reports/CombinedDetailLine.h"
#include "reports/FormRep.h"
#include "reports/ListReports.h"
#include "reports/ReportActions.h"
#include "reports/ReportModes.h"
#include "reports/ReportSource.h"
#include "reports/WindowSources.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "shell/FormMenState.h"
#include "shell/Launchers.h"
#include "tournaments/TournamentActions.h"

#include <QApplication>

namespace reports {

void openReportWindow(int mode, ReportSource* source)
{
    shell::FormMen().AuxPos = mode;
    if (mode == Results || mode == Entries)
        shell::FormMen().AuxMarca.clear(); // the marks browser's mode is no longer current
    FormRep window(source, QApplication::activeWindow());
    window.load();
    platform::seams::execModal(window);
}

namespace {

std::function<void()> launcher(int mode, SourceFactory makeSource)
{
    return [mode, makeSource = std::move(makeSource)] {
        const std::unique_ptr<ReportSource> source = makeSource ? makeSource() : nullptr;
        openReportWindow(mode, source.get());
    };
}

} // namespace

void registerReportLauncher(const QString& launcherName, int mode, SourceFactory makeSource)
{
    shell::registerMenuAction(launcherName, launcher(mode, std::move(makeSource)));
}

void registerWindows()
{
    tournaments::registerTournamentAction(QStringLiteral("CmdRep"), launcher(Tournaments, {}));
    registerReportLauncher(QStringLiteral("FormAtle.CmdRep"), Athletes);
    registerReportBody(Results, [](FormRep& window) { window.Rut_Res(); });
    registerCombinedResultsDetail(combinedResultsDetail);
    registerListReports();
    results::registerResultsCommand(QStringLiteral("CmdResRes"), [](results::FormRes& window) {
        ResultsWindowSource source(window);
        openReportWindow(Results, &source);
    });
    entries::registerEntriesCommand(QStringLiteral("CmdResIns"), [](entries::FormIns& window) {
        EntriesWindowSource source(window);
        openReportWindow(Entries, &source);
    });
}

} // namespace reports
