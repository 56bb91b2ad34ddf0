#include "sheets/ResultSheets.h"

#include "sheets/EventSheets.h"
#include "shell/Translation.h"

namespace sheets {
namespace {

// How one event type's result sheet differs from the others: the captions it translates
// (page header, event header, entrant rows and page footer, each in its order), whether
// the heats window prints it, whether it heads a combined event's sub-event "Puntos" and
// the form of its title line.
struct ResultForm {
    const char* eventType;
    QStringList pageHeader;
    QStringList eventHeader;
    QStringList pageFooter;
    bool heats = false;
    bool pointsHeading = false;
    SheetForm title = SheetForm::Result;
    QStringList rows = {};
};

const QStringList kChiefOfficials{"Etiqueta21", "Etiqueta22", "Etiqueta23"};

const std::vector<ResultForm>& forms()
{
    static const std::vector<ResultForm> all{
        {"VELOCIDAD",
         {"Etiqueta24", "Etiqueta26"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta1", "Etiqueta12", "Etiqueta10", "Etiqueta11", "Puesto",
          "Marca", "andanivel", "Etiqueta17", "Etiqueta16", "Etiqueta15", "Etiqueta14"},
         kChiefOfficials,
         true,
         true},
        {"OBSTACULO",
         {"Etiqueta9", "Etiqueta26"},
         {"Etiqueta12", "Etiqueta10", "Etiqueta11", "Etiqueta6", "Etiqueta7", "Etiqueta19",
          "Puesto", "Etiqueta18", "andanivel", "Etiqueta8", "Etiqueta5", "Etiqueta2", "Etiqueta1"},
         kChiefOfficials,
         true,
         true},
        {"SALTO",
         {"Etiqueta27", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta18", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta14", "Etiqueta15", "Etiqueta16", "Etiqueta17", "Marca", "Puesto"},
         {"Etiqueta21", "Etiqueta19", "Etiqueta22"},
         true,
         true},
        {"SALTO VIENTO",
         {"Etiqueta27", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta25", "Etiqueta12", "Etiqueta14", "Etiqueta15",
          "Etiqueta16", "Etiqueta17", "Etiqueta9", "Etiqueta26", "Etiqueta18", "Etiqueta28",
          "Marca", "Puesto", "Etiqueta10", "Etiqueta11"},
         {"Etiqueta21", "Etiqueta1", "Etiqueta2", "Etiqueta23"},
         true,
         true},
        {"LANZAMIENTO",
         {"Etiqueta13", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta27", "Etiqueta10", "Etiqueta11", "Etiqueta12", "Etiqueta14",
          "Etiqueta15", "Etiqueta5", "Etiqueta17", "Etiqueta9", "Etiqueta28", "Marca", "Puesto"},
         {"Etiqueta21", "Etiqueta19", "Etiqueta22", "Etiqueta23"},
         true,
         true},
        // The relay sheet has no points to head.
        {"Posta",
         {"Etiqueta24", "Etiqueta26"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta19", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta13", "Etiqueta18", "Etiqueta9", "Etiqueta8", "Etiqueta2", "Etiqueta1"},
         kChiefOfficials,
         true},
        {"Marcha",
         {"Etiqueta13", "Etiqueta15"},
         {"Etiqueta12", "Etiqueta11", "Etiqueta6", "Etiqueta7", "Etiqueta25", "Etiqueta10",
          "Etiqueta9", "Etiqueta24", "Etiqueta8", "Etiqueta5", "Etiqueta2", "Etiqueta1"},
         kChiefOfficials},
        // The combined events' title line counts in the blank form, untranslated; its
        // scoring form translates the headings of every athlete's band.
        {"Combinada",
         {"Pagina", "de"},
         {"desde", "hasta", "en"},
         {},
         false,
         false,
         SheetForm::Blank,
         {"apeynom", "nac", "sigla", "puntos", "puesto", "Etiqueta32", "Etiqueta14", "Etiqueta31",
          "Etiqueta30", "Etiqueta13", "marca"}},
        {"Prueba Calle",
         {"Etiqueta24", "Etiqueta26"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta18", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta1", "Etiqueta2", "Etiqueta5", "Etiqueta8", "Etiqueta13", "Etiqueta9"},
         kChiefOfficials},
        {"Marathon",
         {"Etiqueta24", "Etiqueta26"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta1", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta14", "Etiqueta15", "Etiqueta16", "Etiqueta17", "marca", "puesto"},
         kChiefOfficials},
        {"Campo a Traves",
         {"Etiqueta13", "Etiqueta35"},
         {"Etiqueta6", "Etiqueta7", "Etiqueta25", "Etiqueta10", "Etiqueta11", "Etiqueta12",
          "Etiqueta1", "Etiqueta2", "Etiqueta5", "Etiqueta8", "Etiqueta24", "Etiqueta9"},
         kChiefOfficials},
    };
    return all;
}

const ResultForm* formOf(const QString& eventType)
{
    for (const ResultForm& form : forms()) {
        if (eventType == QLatin1String(form.eventType))
            return &form;
    }
    return nullptr;
}

} // namespace

std::vector<TranslatedLabels> resultSheetLabels(const QString& eventType)
{
    const ResultForm* form = formOf(eventType);
    const EventSheet* sheet = sheetForEventType(eventType);
    if (!form || !sheet)
        return {};
    std::vector<TranslatedLabels> labels{{QStringLiteral("PageHeader"), form->pageHeader},
                                         {sheet->header(), form->eventHeader}};
    if (!form->rows.isEmpty())
        labels.push_back({sheet->detail(), form->rows});
    if (!form->pageFooter.isEmpty())
        labels.push_back({QStringLiteral("PageFooter"), form->pageFooter});
    return labels;
}

bool hasResultSheet(const QString& eventType)
{
    return formOf(eventType) != nullptr;
}

bool printedFromHeatsWindow(const QString& eventType)
{
    const ResultForm* form = formOf(eventType);
    return form && form->heats;
}

std::optional<platform::report::Report> resultSheet(const QString& eventType,
                                                    const SheetValues& values, QString* error)
{
    const ResultForm* form = formOf(eventType);
    const EventSheet* sheet = sheetForEventType(eventType);
    if (!form || !sheet) {
        if (error)
            *error = shell::Rut_Traducir_Con(
                QStringLiteral("El tipo de prueba %1 no tiene planilla de resultados."),
                {eventType});
        return std::nullopt;
    }
    return setUpSheet(
        *sheet,
        [&](SheetSetUp& setUp) {
            if (form->pointsHeading)
                setUp.pointsHeading(values.eventName);
            for (const TranslatedLabels& labels : resultSheetLabels(eventType))
                setUp.translate(labels.section, labels.labels);
            setUp.teamColumns(values.teamLevel).eventValues(values, form->title);
        },
        error);
}

bool printResultSheet(const QString& eventType, const SheetValues& values, QString* error)
{
    return showSheet(resultSheet(eventType, values, error));
}

} // namespace sheets
