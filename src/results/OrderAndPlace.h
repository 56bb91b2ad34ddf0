#pragma once

#include <QString>
#include <QStringList>

namespace platform {
class Recordset;
}

namespace results {

struct HeatSelection;

struct PlacingOutcome {
    enum class Result {
        NoRows, // nothing to place
        Placed, // every row has its place in the database
        Failed, // nothing was changed; `error` says why
    };
    Result result = Result::NoRows;
    QString error;
    // The rows whose mark could not be read, as "name (mark)", in the order of the rows:
    // placed like a missing mark.
    QStringList unreadable;
    // Placed: each row's place as the database now holds it, in the order of the rows.
    QStringList places;
};

// "Orden y puesto" over the rows `rows` shows (a heat as loadHeatRows read it: a road-race
// class only the rows it shows): each row's place (placeMarks) from its `marca`, its
// remark `observacion` and a withdrawing code its `puesto` holds, read and ordered as
// `eventName`/`eventType` reads its marks, written into its `puesto` in one transaction;
// rows whose place is already right are not written again.
// `rows` itself is not changed: read it again to show the places.
PlacingOutcome placeRows(const platform::Recordset& rows, const QString& eventName,
                         const QString& eventType, bool roadRaceTournament);

// The same over the heat's rows read afresh from the database.
PlacingOutcome placeHeat(const HeatSelection& heat);

} // namespace results
