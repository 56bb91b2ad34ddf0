#include "sheets/HeatSheet.h"

#include "sheets/EventSheets.h"

namespace sheets {
namespace {

// How one event type's heat sheet differs from the others: the captions it translates
// (page header, event header and page footer, each in its order) and whether it heads a
// combined event's column "Puntos" (the relay sheet has none).
struct HeatSheetKind {
    const char* eventType;
    QStringList pageHeader;
    QStringList eventHeader;
    QStringList pageFooter;
    bool relay = false;
};

const std::vector<HeatSheetKind>& kinds()
{
    static const std::vector<HeatSheetKind> all{
        {"VELOCIDAD",
         {"Etiqueta24", "Etiqueta26"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta1", "Etiqueta12", "Etiqueta10", "Etiqueta11", "Puesto",
          "Marca", "andanivel", "Etiqueta17", "Etiqueta16", "Etiqueta15", "Etiqueta14"},
         {"Etiqueta21", "Etiqueta22", "Etiqueta23"}},
        {"OBSTACULO",
         {"Etiqueta9", "Etiqueta26"},
         {"Etiqueta12", "Etiqueta10", "Etiqueta11", "Etiqueta6", "Etiqueta7", "Etiqueta19",
          "Puesto", "Etiqueta18", "andanivel", "Etiqueta8", "Etiqueta5", "Etiqueta2", "Etiqueta1"},
         {"Etiqueta21", "Etiqueta22", "Etiqueta23"}},
        {"SALTO",
         {"Etiqueta27", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta18", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta14", "Etiqueta15", "Etiqueta16", "Etiqueta17", "Marca", "Puesto"},
         {"Etiqueta21", "Etiqueta19", "Etiqueta22"}},
        {"SALTO VIENTO",
         {"Etiqueta27", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta25", "Etiqueta12", "Etiqueta14", "Etiqueta15",
          "Etiqueta16", "Etiqueta17", "Etiqueta9", "Etiqueta26", "Etiqueta18", "Etiqueta28",
          "Marca", "Puesto", "Etiqueta10", "Etiqueta11"},
         {"Etiqueta21", "Etiqueta1", "Etiqueta2", "Etiqueta23"}},
        {"LANZAMIENTO",
         {"Etiqueta13", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta27", "Etiqueta10", "Etiqueta11", "Etiqueta12", "Etiqueta14",
          "Etiqueta15", "Etiqueta5", "Etiqueta17", "Etiqueta9", "Etiqueta28", "Marca", "Puesto"},
         {"Etiqueta21", "Etiqueta19", "Etiqueta22", "Etiqueta23"}},
        {"Posta",
         {"Etiqueta24", "Etiqueta26"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta19", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta13", "Etiqueta18", "Etiqueta9", "Etiqueta8", "Etiqueta2", "Etiqueta1"},
         {"Etiqueta21", "Etiqueta22", "Etiqueta23"},
         true},
    };
    return all;
}

const HeatSheetKind* kindOf(const QString& eventType)
{
    for (const HeatSheetKind& kind : kinds()) {
        if (eventType == QLatin1String(kind.eventType))
            return &kind;
    }
    return nullptr;
}

std::optional<platform::report::Report> failed(QString* error, const QString& why)
{
    if (error)
        *error = why;
    return std::nullopt;
}

} // namespace

std::vector<TranslatedLabels> heatSheetLabels(const QString& eventType)
{
    const HeatSheetKind* kind = kindOf(eventType);
    const EventSheet* sheet = sheetForEventType(eventType);
    if (!kind || !sheet)
        return {};
    return {{QStringLiteral("PageHeader"), kind->pageHeader},
            {sheet->header(), kind->eventHeader},
            {QStringLiteral("PageFooter"), kind->pageFooter}};
}

bool hasHeatSheet(const QString& eventType)
{
    return kindOf(eventType) != nullptr;
}

std::optional<platform::report::Report> heatSheet(const QString& eventType,
                                                  const SheetValues& values, QString* error)
{
    const HeatSheetKind* kind = kindOf(eventType);
    const EventSheet* sheet = sheetForEventType(eventType);
    if (!kind || !sheet)
        return failed(
            error,
            QStringLiteral("El tipo de prueba %1 no tiene planilla de series.").arg(eventType));
    std::optional<platform::report::Report> report = openSheet(*sheet, error);
    if (!report)
        return std::nullopt;
    SheetSetUp setUp(*sheet, *report);
    if (!kind->relay)
        setUp.pointsHeading(values.eventName);
    for (const TranslatedLabels& labels : heatSheetLabels(eventType))
        setUp.translate(labels.section, labels.labels);
    setUp.teamColumns(values.teamLevel).eventValues(values, SheetForm::Result);
    if (!setUp.done(error))
        return std::nullopt;
    return report;
}

bool printHeatSheet(const QString& eventType, const SheetValues& values, QString* error)
{
    return showSheet(heatSheet(eventType, values, error));
}

} // namespace sheets
