#pragma once

#include <QString>
#include <functional>

namespace results {
class FormRes;
}

namespace heats {

// Prints the heat sheet of the heat the results window shows, laid out for its event
// type ("VELOCIDAD", ..., "Posta"), and returns when the user has closed it. The sheets
// come from other work, which registers its printer; until then the heats window's
// "Generar" stays disabled.
using HeatSheetPrinter = std::function<void(results::FormRes& results, const QString& eventType)>;

void registerHeatSheetPrinter(HeatSheetPrinter printer);
const HeatSheetPrinter& heatSheetPrinter();

} // namespace heats
