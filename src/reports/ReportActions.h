#pragma once

#include <QString>
#include <functional>

namespace reports {

class FormRep;

// The report bodies and the spreadsheet exports belong to other folders; each registers
// what it writes here. A mode (or report kind) without a body keeps "Crear informes"
// disabled, a button without a command stays disabled.

// The body of a mode's report: appends its lines to the window's text. In mode 4 a body
// is registered for each report kind (its Spanish key, "Torneos Cargados"...).
using ReportBody = std::function<void(FormRep& window)>;
void registerReportBody(int mode, ReportBody body, const QString& kindKey = {});
ReportBody reportBody(int mode, const QString& kindKey = {});

// The commands of the buttons "Resultados en Excel" (cmdResultadosExcel), "Inscripciones
// x Atletas" (cmdInsxPrueba) and "Programa Horario en Excel" (cmdProgramaHorario).
using ReportCommand = std::function<void(FormRep& window)>;
void registerReportCommand(const QString& buttonName, ReportCommand command);
ReportCommand reportCommand(const QString& buttonName);

// Forgets every registration (tests).
void clearReportActions();

} // namespace reports
