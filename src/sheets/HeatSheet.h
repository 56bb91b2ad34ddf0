#pragma once

#include "platform/report/Report.h"
#include "sheets/ResultSheets.h"

#include <QString>
#include <optional>

namespace sheets {

// The heat sheets: the result sheet of one heat, printed from the heats window for the
// event types whose heats are built there ("VELOCIDAD", "OBSTACULO", "SALTO",
// "SALTO VIENTO", "LANZAMIENTO", "Posta"), with the heat's entrants and its captions in
// the interface language.

// Whether an event type has a heat sheet (compared exactly).
bool hasHeatSheet(const QString& eventType);

// The heat sheet of the heat `values` describe, set up as resultSheet() sets it up. Nothing,
// with the reason, for a type without a heat sheet, while its layout is missing, or when a
// step fails (the sheet is then not shown).
std::optional<platform::report::Report>
heatSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

// Sets the heat sheet up and shows it; returns when the user has closed it. False, with
// the reason and without showing anything, when it could not be set up.
bool printHeatSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

} // namespace sheets
