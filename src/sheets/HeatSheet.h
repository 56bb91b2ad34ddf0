#pragma once

#include "platform/report/Report.h"
#include "sheets/SheetSetUp.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace sheets {

// The heat sheets: the start list of one heat, printed from the heats window for the
// event types whose heats are built there ("VELOCIDAD", "OBSTACULO", "SALTO",
// "SALTO VIENTO", "LANZAMIENTO", "Posta"), on that type's event sheet with the heat's
// entrants and its captions in the interface language.

// The captions a heat sheet translates, by section, in the order they are translated.
struct TranslatedLabels {
    QString section;
    QStringList labels;
};
// Those of an event type's heat sheet; empty for a type without one.
std::vector<TranslatedLabels> heatSheetLabels(const QString& eventType);

// Whether an event type has a heat sheet (compared exactly).
bool hasHeatSheet(const QString& eventType);

// The heat sheet of the heat `values` describe, set up and ready to show: "Puntos" over
// the place column of a combined event's race (not on the relay sheet), the captions
// translated, the logo, the title line with the translated "Total de Atletas" and the
// count, the line of teams, the comment, the team codes below the tournament's level
// hidden, the heat's entrants, the event title as window caption and an A4 sheet laid
// landscape for this sheet only. Nothing, with the reason, for a type without a heat
// sheet, while its layout is missing, or when a step fails (the sheet is then not shown).
std::optional<platform::report::Report>
heatSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

// Sets the heat sheet up and shows it; returns when the user has closed it. False, with
// the reason and without showing anything, when it could not be set up.
bool printHeatSheet(const QString& eventType, const SheetValues& values, QString* error = nullptr);

} // namespace sheets
