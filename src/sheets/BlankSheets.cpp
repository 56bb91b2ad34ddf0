#include "sheets/BlankSheets.h"
#include "shell/Translation.h"

#include <vector>

namespace sheets {
namespace {

// The entrant boxes of the sheets whose rows carry a date of birth: the rows keep the two
// slashes of the date.
const QStringList kAthleteBoxes{"num",  "nombre", "dia",    "mes",   "anio",
                                "Club", "Aso",    "FedPro", "FedNac"};

const std::vector<BlankForm>& blankForms()
{
    static const std::vector<BlankForm> all = [] {
        const QStringList race = kAthleteBoxes + QStringList{"anda"};
        return std::vector<BlankForm>{
            {"VELOCIDAD", race, true},
            {"OBSTACULO", race, true},
            {"SALTO VIENTO", kAthleteBoxes, true},
            {"SALTO", kAthleteBoxes, true},
            {"LANZAMIENTO", kAthleteBoxes, true},
            // A relay team has no date of birth; its sheet has no points to head.
            {"Posta", {"num", "nombre", "Club", "Aso", "anda", "FedPro", "FedNac"}, false},
            {"Marcha", kAthleteBoxes, false},
            {"Combinada", kAthleteBoxes, false},
            {"Prueba Calle", kAthleteBoxes, false},
            {"Marathon", kAthleteBoxes, false},
            {"Campo a Traves", kAthleteBoxes, false},
        };
    }();
    return all;
}

} // namespace

const BlankForm* blankForm(const QString& eventType)
{
    for (const BlankForm& form : blankForms()) {
        if (form.eventType == eventType)
            return &form;
    }
    return nullptr;
}

std::optional<platform::report::Report> blankSheet(const QString& eventType,
                                                   const SheetValues& values, QString* error)
{
    const BlankForm* form = blankForm(eventType);
    const EventSheet* sheet = sheetForEventType(eventType);
    if (!form || !sheet) {
        if (error)
            *error = shell::Rut_Traducir_Con(
                QStringLiteral("El tipo de prueba %1 no tiene planilla en blanco."), {eventType});
        return std::nullopt;
    }
    return setUpSheet(
        *sheet,
        [&](SheetSetUp& setUp) {
            if (form->pointsHeading)
                setUp.pointsHeading(values.eventName);
            setUp.blankRows(form->boxes).eventValues(values, SheetForm::Blank);
        },
        error);
}

bool printBlankSheet(const QString& eventType, const SheetValues& values, QString* error)
{
    return showSheet(blankSheet(eventType, values, error));
}

} // namespace sheets
