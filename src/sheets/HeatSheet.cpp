#include "sheets/HeatSheet.h"
#include "shell/Translation.h"

namespace sheets {

bool hasHeatSheet(const QString& eventType)
{
    return printedFromHeatsWindow(eventType);
}

std::optional<platform::report::Report> heatSheet(const QString& eventType,
                                                  const SheetValues& values, QString* error)
{
    if (!hasHeatSheet(eventType)) {
        if (error)
            *error = shell::Rut_Traducir_Con(
                QStringLiteral("El tipo de prueba %1 no tiene planilla de series."), {eventType});
        return std::nullopt;
    }
    return resultSheet(eventType, values, error);
}

bool printHeatSheet(const QString& eventType, const SheetValues& values, QString* error)
{
    return showSheet(heatSheet(eventType, values, error));
}

} // namespace sheets
