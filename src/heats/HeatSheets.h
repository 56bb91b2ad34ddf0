#pragma once

#include "sheets/SheetSetUp.h"

#include <QString>
#include <functional>

namespace results {
class FormRes;
}

namespace heats {

// Prints the heat sheet of the heat the results window shows, laid out for its event
// type ("VELOCIDAD", ..., "Posta"), and returns when the user has closed it. The heats
// window's "Generar" prints through the printer registered here (printShownHeatSheet,
// or a recorder in tests) and stays disabled while none is.
using HeatSheetPrinter = std::function<void(results::FormRes& results, const QString& eventType)>;

void registerHeatSheetPrinter(HeatSheetPrinter printer);
const HeatSheetPrinter& heatSheetPrinter();

// What an event sheet prints of the results window's heat: its key and title, the
// athletes in the grid, the sheet comment, the event's name, the line of teams the last
// "Planillas" built, the logo and the tournament's team level as its row stores it.
sheets::SheetValues shownSheetValues(results::FormRes& results);

// The heat sheet of the heat shown, in the preview window; returns when it is closed. A
// sheet that cannot be printed (its layout missing, its rows unreadable) is reported
// naming the heat, and the caller goes on.
void printShownHeatSheet(results::FormRes& results, const QString& eventType);
// Tells the user that the sheet of the event or heat `values` name was not printed, and why.
void sayUnprinted(const sheets::SheetValues& values, const QString& why);

} // namespace heats
