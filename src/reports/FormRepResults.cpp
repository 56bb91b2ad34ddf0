// The report window's results report: its filters handed to the walk, the lines appended.
#include "reports/FormRep.h"

#include "reports/ReportSource.h"
#include "reports/ResultsReport.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "tournaments/CurrentTournament.h"

#include <QLineEdit>
#include <QRadioButton>

namespace reports {

void FormRep::Rut_Res()
{
    sena_cat = 0;
    ResultsReportRequest request;
    request.tournament = tournaments::currentTournament();
    request.scope = RegAct->isChecked()       ? ResultsScope::Current
                    : soloseries->isChecked() ? ResultsScope::HeatsOfCurrent
                    : OpSolMar->isChecked()   ? ResultsScope::WithMarks
                                              : ResultsScope::All;
    request.day = chosenDay();
    request.fromHour = TxtHorDes->text();
    request.toHour = TxtHorHas->text();
    request.rowsPerHeat = TxtNum->text();
    if (const std::optional<ResultsSelection> shown =
            m_source ? m_source->resultsSelection() : std::nullopt)
        request.shown = *shown;
    request.progress = [this](const QString& progress) {
        shell::setStatusLine(progress);
        repaint();
    };

    const ResultsReportText report = resultsReport(request);
    appendText(report.text);
    Cont_Masc += report.male;
    Cont_Feme += report.female;
    if (!report.error.isEmpty()) {
        m_incomplete = true;
        shell::noticeFilled(QString::fromUtf8("El informe de resultados quedó incompleto: %1"),
                            {report.error});
        return;
    }
    if (report.wholeWalk)
        Rut_Tot_Par();
}

} // namespace reports
