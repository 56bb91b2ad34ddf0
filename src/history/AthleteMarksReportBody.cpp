/*
 * Fills the report window with either the event shown in the history or the whole report of its
 * athlete, then adds the place codes if asked for and tells of an error last.
 */
#include "history/AthleteMarksReportBody.h"

#include "history/AthleteMarksReport.h"
#include "history/MarksHistorySource.h"
#include "reports/FormRep.h"
#include "reports/PlaceCodes.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"

#include <QCheckBox>
#include <QRadioButton>

namespace history {

void athleteMarksReportBody(reports::FormRep& window)
{
    // The cast gives null for any other kind of source, and then nothing is written.
    const auto* source = dynamic_cast<const MarksHistorySource*>(window.source());
    if (!source)
        return;
    AthleteMarksReport report;
    if (window.RegAct->isChecked()) {
        report.text = athleteEventBlock(source->shownEventText(), source->shownRows());
    } else {
        const HistoryRequest shown = source->shownSelection();
        report = athleteMarksReport(shown.athlete, shown.year,
                                    [](const QString& text) { shell::setStatusLine(text); });
    }
    // Both steps share report.error, so the place codes are left out after a failed report and one
    // notice serves either failure.
    if (report.error.isEmpty() && window.RefSigl->isChecked())
        if (const auto places = reports::placeCodeReference(&report.error))
            report.text += *places;
    // Added before the notice, so the blocks read ahead of an error still reach the window.
    window.appendText(report.text);
    if (!report.error.isEmpty())
        shell::noticeFilled(QStringLiteral("No se pudo cargar el historial de marcas: %1"),
                            {report.error});
}

} // namespace history
