#include "spreadsheets/Register.h"

#include "entries/EntriesCommands.h"
#include "entries/FormIns.h"
#include "reports/FormRep.h"
#include "reports/ReportActions.h"
#include "reports/ReportSource.h"
#include "spreadsheets/EntriesPerAthleteWorkbook.h"
#include "spreadsheets/EntriesWorkbook.h"
#include "spreadsheets/ResultsWorkbook.h"
#include "spreadsheets/SheetImport.h"
#include "spreadsheets/TimetableWorkbook.h"
#include "tournaments/CurrentTournament.h"

#include <QRadioButton>

namespace spreadsheets {

void registerWindows()
{
    const std::pair<const char*, ImportKind> imports[] = {{"CmdRecIns", ImportKind::Entries},
                                                          {"CmdRecInsU14", ImportKind::Festival},
                                                          {"CmdRecRes", ImportKind::Results}};
    for (const auto& [control, kind] : imports)
        entries::registerEntriesCommand(
            QString::fromLatin1(control),
            [kind = kind](entries::FormIns& w) { receiveSheet(w, kind); });
    entries::registerEntriesCommand(QStringLiteral("CmdCreXLS"), [](entries::FormIns& window) {
        createEntriesWorkbook(window.tournament());
    });
    reports::registerReportCommand(QStringLiteral("cmdInsxPrueba"), [](reports::FormRep&) {
        createEntriesPerAthleteWorkbook(tournaments::currentTournament());
    });
    reports::registerReportCommand(QStringLiteral("cmdProgramaHorario"), [](reports::FormRep&) {
        createTimetableWorkbook(tournaments::currentTournament());
    });
    reports::registerReportCommand(QStringLiteral("cmdResultadosExcel"), [](reports::FormRep& w) {
        createResultsWorkbook(tournaments::currentTournament(),
                              w.source() ? w.source()->resultsSelection() : std::nullopt,
                              w.soloseries->isChecked());
    });
}

} // namespace spreadsheets
