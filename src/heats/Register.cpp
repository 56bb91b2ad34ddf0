#include "heats/Register.h"

#include "heats/FormOpcSer.h"
#include "heats/FormSer.h"
#include "heats/HeatSheets.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "sheets/BlankSheets.h"
#include "sheets/HeatSheet.h"
#include "sheets/ResultSheets.h"
#include "sheets/TeamList.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"

namespace heats {
namespace {

// Whether the grid holds athletes; the user is told when not.
bool hasAthletes(results::FormRes& results)
{
    const platform::Recordset& rows = results.Datos->recordset();
    if (!rows.isOpen() || rows.RecordCount() == 0 || rows.isEOF()) {
        shell::notice(QStringLiteral("No existen Atletas"));
        return false;
    }
    return true;
}

// The event reloaded (its type in FormMen().AuxTabla) and the grid laid out.
bool reload(results::FormRes& results)
{
    shell::FormMen().AuxTabla.clear();
    if (!results.Rut_Car_Dat()) {
        shell::noticeFilled(QStringLiteral("No se pudo cargar la prueba: %1"),
                            {results.lastError()});
        return false;
    }
    results.Rut_Tam_Col();
    return true;
}

} // namespace

void Planillas(results::FormRes& results)
{
    results.Rut_Act_Inf_Pru();
    if (!hasAthletes(results))
        return;
    results.Rut_Armar_Equipo();
    if (!reload(results))
        return;
    const QString type = shell::FormMen().AuxTabla;
    if (sheets::hasHeatSheet(type)) {
        FormOpcSer window(results, &results);
        window.load();
        platform::seams::execModal(window);
        return;
    }
    if (!sheets::hasResultSheet(type))
        return;
    const sheets::SheetValues values = shownSheetValues(results);
    QString why;
    if (!sheets::printResultSheet(type, values, &why))
        sayUnprinted(values, why);
}

void PlanillaEnBlanco(results::FormRes& results)
{
    if (!hasAthletes(results) || !reload(results))
        return;
    const QString type = shell::FormMen().AuxTabla;
    if (!sheets::blankForm(type))
        return;
    sheets::SheetValues values = shownSheetValues(results);
    // The teams of the event printed: the line the last "Planillas" left may be another
    // event's.
    values.teams = sheets::teamList(values.teamLevel, results.Datos->recordset());
    QString why;
    if (!sheets::printBlankSheet(type, values, &why))
        sayUnprinted(values, why);
}

void registerWindows()
{
    registerHeatSheetPrinter(printShownHeatSheet);
    results::registerResultsCommand(QStringLiteral("CmdRep"), Planillas);
    results::registerResultsCommand(QStringLiteral("planiblanco"), PlanillaEnBlanco);
    results::registerResultsCommand(QStringLiteral("CmdFin"), Rut_CmdFin);
}

} // namespace heats
