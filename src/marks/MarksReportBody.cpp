/*
 * Translates the report window's options and the browser's state into one request, runs the report
 * and appends its text to the window. Progress goes to the status line.
 */
#include "marks/MarksReportBody.h"

#include "marks/MarksBrowser.h"
#include "marks/MarksBrowserSource.h"
#include "marks/MarksReport.h"
#include "marks/MarksState.h"
#include "reports/FormRep.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace marks {
namespace {

QStringList itemsOf(const QComboBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

} // namespace

void marksReportBody(reports::FormRep& window)
{
    // The cast gives null when the window has no source or one of another kind, and then nothing
    // is done.
    const auto* source = dynamic_cast<const MarksBrowserSource*>(window.source());
    if (!source)
        return;
    const FormDetMar& browser = source->browser();
    MarksReportRequest request;
    if (window.CatAct->isChecked())
        request.extent = MarksReportRequest::Extent::ShownCategory;
    else if (window.RegAct->isChecked())
        request.extent = MarksReportRequest::Extent::Shown;
    else
        request.extent = MarksReportRequest::Extent::Every;
    request.shown = browser.selection();
    request.scope = marksState().scope;
    // Taken from the Spanish list, not its translated twin, because these texts go into the
    // selections that are queried.
    request.categories = itemsOf(*browser.list_Cat);
    request.sexes = itemsOf(*browser.list_sex);
    request.eventLocked = browser.lockedToResults();
    request.placeCodes = window.RefSigl->isChecked();
    const MarksReport report =
        marksReport(request, [](const QString& text) { shell::setStatusLine(text); });
    // The text is added before the error is told, so the lists read before a failure are still
    // shown.
    window.appendText(report.text);
    if (!report.error.isEmpty())
        shell::noticeFilled(QStringLiteral("No se pudieron leer las marcas: %1"), {report.error});
}

} // namespace marks
