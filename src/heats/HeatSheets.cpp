#include "heats/HeatSheets.h"

namespace heats {
namespace {

HeatSheetPrinter& printer()
{
    static HeatSheetPrinter registered;
    return registered;
}

} // namespace

void registerHeatSheetPrinter(HeatSheetPrinter p)
{
    printer() = std::move(p);
}

const HeatSheetPrinter& heatSheetPrinter()
{
    return printer();
}

} // namespace heats
