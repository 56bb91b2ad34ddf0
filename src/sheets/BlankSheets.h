#pragma once

#include "platform/report/Report.h"
#include "sheets/SheetSetUp.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace sheets {

// The blank sheets ("Planilla en blanco"): an event's sheet with one empty ruled row per
// entrant and the two spare rows, for results written by hand. Every blank sheet is set up
// by the same steps; how one differs from another is a row of one table.

// What the blank sheet of an event type hides and heads.
struct BlankForm {
    QString eventType;  // as FormMen().AuxTabla holds it
    QStringList boxes;  // the entrant boxes hidden: the rows keep only their rules and slashes
    bool pointsHeading; // "Puntos" over the place column of a combined event's sub-event
};

// The blank form of an event type, compared exactly; nullptr for a type without one.
const BlankForm* blankForm(const QString& eventType);

// The blank sheet of the event `values` describe, set up and ready to show: the points
// heading where its form has one, the logo, the title line in the blank form, the line of
// teams, the comment, empty rows, the entrants read for the event key, the event title as
// window caption and an A4 sheet laid landscape. Captions stay as designed, in Spanish.
// Nothing, with the reason, for a type without a blank sheet or when the sheet cannot be
// set up.
std::optional<platform::report::Report>
blankSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

// Sets the blank sheet up and shows it; returns when the user has closed it. False, with
// the reason and without showing anything, when it could not be set up.
bool printBlankSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

} // namespace sheets
