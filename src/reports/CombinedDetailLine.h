#pragma once

#include "reports/CombinedDetailPlan.h"
#include "reports/ResultsReport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace reports {

// The detail line of an athlete of a whole combined event (Rut_Com_Res, Rut_Acu_Pru_Com):
// the entries of the sub-events the case table names, each "/name/ mark wind points", one
// after another with nothing between them; stored as the `resumen` of the athlete's
// combined entry, where the marks browser and the manual marks register show it.

// One entry (Rut_Acu_Pru_Com): the name as the interface shows it, between slashes, then
// the mark, the wind and the points, each after one blank. A Null part is left out; an
// empty one keeps its blank, so a throw or walk shows two blanks before its points.
QString detailEntry(const QVariant& name, const QVariant& mark, const QVariant& wind,
                    const QVariant& points);

// Reads the sub-events and writes `resumen` for the rows of one report: each event table's
// statement and the update are prepared once and run again for each athlete.
class CombinedDetailWriter {
public:
    explicit CombinedDetailWriter(QSqlDatabase db);

    // The row's line, stored in `resumen` of the athlete's entry in the combined event
    // (every entry of that athlete and key; none: nothing stored). A sub-event counts when
    // the athlete has a row of it in the tournament with points neither Null nor empty;
    // of several, the first stored. Nothing, with the reason in `error`, when a read or
    // the write fails; the entries already stored stay.
    std::optional<QString> line(const CombinedDetailRow& row, QString* error);

private:
    QSqlQuery* prepared(SubEventTable table, QString* error);
    QSqlQuery* preparedUpdate(QString* error);

    QSqlDatabase m_db;
    std::array<std::optional<QSqlQuery>, 5> m_reads; // by event table
    std::optional<QSqlQuery> m_update;
};

// The detail the results report takes for each walk: a writer on the program's connection;
// the main window's AuxResCom holds the last line written.
CombinedResultsDetail combinedResultsDetail();

} // namespace reports
