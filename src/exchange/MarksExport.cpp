/*
 * Builds the marks database, a reduced copy without athletes whose rows follow from the
 * tournaments of two fixed years. marksPlan() states what goes in, buildMarksDatabase() runs the
 * plan and reports progress, and exportMarks() adds the notices for the user.
 */
#include "exchange/MarksExport.h"

#include "exchange/CopySteps.h"
#include "platform/Files.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"

namespace exchange {

CopyPlan marksPlan()
{
    CopyPlan plan;
    plan.steps = reductionSteps(
        [](const QString& table) -> platform::SqlCondition {
            // Only the text of the start date counts: 30/12/2025 to 02/01/2026 is in by its 2025,
            // while 30/12/2024 to 02/01/2025 stays out.
            if (table == QLatin1String("torneo"))
                return {QStringLiteral("inicio LIKE '%2025%' OR inicio LIKE '%2026%'"), {}};
            if (isEventTable(table))
                return eventsWithCopiedEntries(table);
            return entriesOfCopiedTournaments();
        },
        false);
    return plan;
}

CopyOutcome buildMarksDatabase(const std::function<void(const QString&)>& status)
{
    const auto tell = [&status](const QString& text) {
        if (status)
            status(text);
    };
    tell(QStringLiteral("DUPLICANDO BASE DE DATOS"));
    tell(QStringLiteral("Generando.."));
    CopyOutcome outcome =
        buildReducedCopy(marksPlan(), shell::dataFile(platform::files::kMarksDatabase));
    if (outcome.ok)
        tell(QStringLiteral("LA BASE DE DATOS DE MARCAS SE HA CREADO CORRECTAMENTE"));
    return outcome;
}

void exportMarks()
{
    const CopyOutcome outcome = buildMarksDatabase(shell::setStatusLine);
    if (!outcome.ok) {
        // Clears "Generando..", which would otherwise stay on the status line, since the closing
        // text is told only on success.
        shell::setStatusLine(QString());
        shell::notice(QStringLiteral("No se pudo crear la base de datos de marcas"), outcome.error);
        return;
    }
    if (outcome.compactionFailure)
        showCompactionFailure(*outcome.compactionFailure);
}

} // namespace exchange
