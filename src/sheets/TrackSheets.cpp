#include "sheets/TrackSheets.h"

namespace sheets {

const QStringList& blankTrackBoxes()
{
    static const QStringList boxes{"num",  "nombre", "dia",  "mes",    "anio",
                                   "Club", "Aso",    "anda", "FedPro", "FedNac"};
    return boxes;
}

std::optional<platform::report::Report> blankTrackSheet(const QString& eventType,
                                                        const SheetValues& values, QString* error)
{
    const EventSheet* sheet = sheetForEventType(eventType);
    if (!sheet || (sheet->stem != QLatin1String("Vel") && sheet->stem != QLatin1String("Obs"))) {
        if (error)
            *error =
                QStringLiteral("El tipo de prueba %1 no tiene planilla de pista.").arg(eventType);
        return std::nullopt;
    }
    std::optional<platform::report::Report> report = openSheet(*sheet, error);
    if (!report)
        return std::nullopt;
    SheetSetUp setUp(*sheet, *report);
    setUp.pointsHeading(values.eventName)
        .blankRows(blankTrackBoxes())
        .eventValues(values, SheetForm::Blank);
    if (!setUp.done(error))
        return std::nullopt;
    return report;
}

bool printBlankTrackSheet(const QString& eventType, const SheetValues& values, QString* error)
{
    return showSheet(blankTrackSheet(eventType, values, error));
}

} // namespace sheets
