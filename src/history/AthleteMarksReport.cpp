/*
 * Turns an athlete's history into report text. athleteMarksReport walks the event types and their
 * events, loads each event into one DataControl that it reuses, and has athleteEventBlock write
 * the rows through athleteMarkLine. The first list or load that fails ends the walk, and the text
 * gathered up to then is returned beside the error.
 */
#include "history/AthleteMarksReport.h"

#include "history/MarksHistory.h"
#include "platform/db/DataControl.h"
#include "reports/ReportLines.h"
#include "reports/ResultLines.h"
#include "shell/Translation.h"

#include <QRegularExpression>

namespace history {
namespace {

using reports::cell;

QVariant at(const QVariantList& row, int column)
{
    // A row with fewer columns than asked for gives an invalid QVariant instead of a read past its
    // end.
    return column < row.size() ? row[column] : QVariant();
}

bool readsAsNumber(const QString& text)
{
    // Static, so the pattern is compiled once and not again for each printed line. At least one
    // digit is required: "12", " .5 " and "1e3" match, an empty text does not.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
    return number.match(text).hasMatch();
}

} // namespace

QString roundOfEventKey(const QString& eventKey)
{
    // A key ending in "0012345" reads as a number and prints seven blanks; one ending in "Final_A"
    // prints that round. A key shorter than seven characters is taken whole.
    const QString round = eventKey.right(7);
    return readsAsNumber(round) ? QString(7, u' ') : cell(round, 7);
}

QString athleteMarkLine(const QVariantList& row)
{
    using namespace column;
    return u' ' + cell(at(row, kPlace), 4, 3) + u' ' + cell(at(row, 9), 11, 10) + u' ' +
           cell(at(row, kMark), 11) + u' ' + cell(at(row, 2), 12, 4) + u' ' +
           cell(at(row, kClub), 7) + u' ' + cell(at(row, kAssociation), 7) + u' ' +
           cell(at(row, kProvincialFederation), 7) + u' ' +
           cell(at(row, kNationalFederation), 5, 4) + u' ' + cell(at(row, 8), 12, 4) + u' ' +
           cell(at(row, kTournamentPlace), 14) + u' ' + cell(at(row, kDate), 10) + u' ' +
           roundOfEventKey(at(row, kEventKey).toString()) + u' ' + cell(at(row, 12), 0) +
           reports::kLineEnd;
}

QString athleteEventBlock(const QString& eventText, const platform::Recordset& rows)
{
    QString text =
        QStringLiteral("     ") + eventText + reports::kLineEnd + reports::separatorLine();
    if (rows.RecordCount() == 0)
        return text;
    for (int r = 0; r < rows.RecordCount(); ++r) {
        QVariantList row;
        for (int f = 0; f < rows.fieldCount(); ++f)
            row << rows.valueAt(r, f);
        text += athleteMarkLine(row);
    }
    return text + reports::kLineEnd;
}

AthleteMarksReport athleteMarksReport(const QString& athlete, const QString& year,
                                      const std::function<void(const QString&)>& progress)
{
    AthleteMarksReport report;
    platform::DataControl rows;
    for (const QString& typeKey : historyTypeKeys()) {
        const std::optional<marks::Family> family = historyFamily(typeKey);
        // A type key without a family is passed over and is no error.
        if (!family)
            continue;
        const std::optional<QStringList> events = historyEvents(*family, athlete, &report.error);
        if (!events)
            return report;
        for (const QString& event : *events) {
            if (progress)
                progress(shell::Rut_Traducir_Texto(typeKey));
            const HistoryLoad load = loadHistory(rows, {athlete, typeKey, event, year, true});
            if (load.status != HistoryLoad::Status::Loaded) {
                report.error = load.message;
                return report;
            }
            // The rows become text before the next pass, which loads another event into the same
            // control.
            report.text += athleteEventBlock(shell::Rut_Traducir_Texto(event), rows.recordset());
        }
    }
    return report;
}

} // namespace history
