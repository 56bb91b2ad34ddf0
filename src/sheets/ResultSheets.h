#pragma once

#include "platform/report/Report.h"
#include "sheets/SheetSetUp.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sheets {

// The result sheets ("Planillas"): an event's sheet with its entrants' data, the team codes
// the tournament's level shows and the captions in the interface language. Those of
// sprints, hurdles, jumps, throws and relays are printed heat by heat from the heats window
// (the heat sheets, HeatSheet.h); those of walks, combined events, road races, marathons
// and cross-country by "Planillas" itself. How one sheet differs from another is a row of
// one table.

// The captions a result sheet translates, by section, in the order they are translated.
struct TranslatedLabels {
    QString section;
    QStringList labels;
};
// Those of an event type's result sheet; empty for a type without one.
std::vector<TranslatedLabels> resultSheetLabels(const QString& eventType);

// Whether an event type has a result sheet, and whether it is printed from the heats
// window (compared exactly).
bool hasResultSheet(const QString& eventType);
bool printedFromHeatsWindow(const QString& eventType);

// The result sheet of the event or heat `values` describe, set up and ready to show:
// "Puntos" over the place column of a combined event's sub-event (on the sheets that head
// one), the captions translated, the logo, the title line (with the translated "Total de
// Atletas", but in the blank form on the combined events' sheet), the line of teams, the
// comment, the team codes below the tournament's level hidden, the entrants, the event
// title as window caption and an A4 sheet laid landscape for this sheet only. Nothing, with
// the reason, for a type without one, while its layout is missing, or when a step fails
// (the sheet is then not shown).
std::optional<platform::report::Report>
resultSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

// Sets the result sheet up and shows it; returns when the user has closed it. False, with
// the reason and without showing anything, when it could not be set up.
bool printResultSheet(const QString& eventType, const SheetValues& values,
                      QString* error = nullptr);

} // namespace sheets
