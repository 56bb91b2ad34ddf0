#pragma once

#include "platform/report/Report.h"
#include "sheets/SheetSetUp.h"

#include <QString>
#include <optional>

namespace sheets {

// The track sheets: Rep_Vel for flat races (event type "VELOCIDAD") and Rep_Obs for
// hurdles and steeplechase ("OBSTACULO"), one landscape page per event or heat.

// The entrant boxes a blank track sheet hides: each entrant prints as an empty ruled row
// that keeps only the two slashes of its date of birth.
const QStringList& blankTrackBoxes();

// The blank sheet ("Planilla en blanco") of a track event, set up and ready to show:
// "Puntos" over the place column of a combined event's race, the logo, the title line
// in the blank form, the line of teams, the comment, empty rows, the entrants read for the
// event key, the event title as window caption and an A4 sheet laid landscape. Captions
// stay as designed, in Spanish. Nothing, with the reason, for another event type or when
// the sheet cannot be set up.
std::optional<platform::report::Report>
blankTrackSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

// Sets the blank sheet up and shows it; returns when the user has closed it. False, with
// the reason and without showing anything, when it could not be set up.
bool printBlankTrackSheet(const QString& eventType, const SheetValues& values,
                          QString* error = nullptr);

} // namespace sheets
