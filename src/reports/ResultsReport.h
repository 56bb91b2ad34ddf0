#pragma once

#include "reports/ReportSource.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <functional>
#include <optional>

namespace reports {

// The results report (Rut_Res): the results of the tournament, event by event and heat by
// heat, as fixed-width text. It walks the results catalogue as the results window offers
// it (categories, their sexes, the events of each, timings, heats, each in list order)
// and reads each heat through the results window's own row loader; the windows are not
// touched. Each heat with entries that the filters let through is written as a block:
// the category title once per category and sex, the event's title and conditions, the
// athletes' lines (relay teams with their members, attempt series where the event keeps
// them), the sheet comment and split times.

// The report window's filter options.
enum class ResultsScope {
    All,            // "Todos los Registros"
    WithMarks,      // "Pruebas con marcas": events whose first row has a place
    HeatsOfCurrent, // "Solo series de la prueba actual": every heat of the event shown
    Current,        // "Registro actual": the event and heat shown
};

struct ResultsReportRequest {
    tournaments::Tournament tournament; // the current tournament
    ResultsScope scope = ResultsScope::All;
    QString day;      // a tournament day "dd/mm/yyyy"; empty: all days
    QString fromHour; // the hour boxes, "hh.mm"
    QString toHour;
    QString rowsPerHeat; // "Nº de registros": at most that many lines per heat; empty: all
    // The results window's event and heat (scopes HeatsOfCurrent and Current) and its box
    // "Mostrar Detalles de las Pruebas Combinadas".
    ResultsSelection shown;
    // Told the category, sex, event, timing and heat of each heat that is read.
    std::function<void(const QString& progress)> progress;
};

struct ResultsReportText {
    QString text;
    int male = 0; // participants counted in the lines written
    int female = 0;
    bool wholeWalk = false; // every heat was walked: the participant totals follow
    QString error;          // a read that failed stopped the walk here
};

ResultsReportText resultsReport(const ResultsReportRequest& request);

// The athlete row of a whole combined event that a detail line is asked for (Rut_Com_Res,
// the combined-events report), when the results window's detail box is off.
struct CombinedDetailRow {
    const tournaments::Tournament& tournament; // the report's tournament
    QString combinedKey;                       // the event's key, as the walk built it
    QString athleteKey;
    // The walk's category, sex and event, as the Spanish lists hold them.
    QString category;
    QString sex;
    QString event;
};

// The detail line of one row, without its indent and line end; nothing: no line at all.
// A read or write that fails gives nothing with its reason in `error`, and the walk stops.
using CombinedResultsDetail =
    std::function<std::optional<QString>(const CombinedDetailRow& row, QString* error)>;

// Each walk that meets a whole combined event takes its own detail from `makeDetail` and
// keeps it to its end, so that what the detail prepares serves every athlete of the walk.
// Nothing registered, or an empty maker: no detail lines.
void registerCombinedResultsDetail(std::function<CombinedResultsDetail()> makeDetail);

} // namespace reports
