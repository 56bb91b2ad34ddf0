#include "heats/Register.h"

#include "entries/EventTypes.h"
#include "heats/FormOpcSer.h"
#include "heats/FormSer.h"
#include "platform/db/DataControl.h"
#include "platform/seams/Seams.h"
#include "results/FormRes.h"
#include "results/ResultsCommands.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"

namespace heats {
namespace {

namespace tipo = entries::tipo;

bool buildsHeats(const QString& type)
{
    return type == tipo::kVelocidad || type == tipo::kObstaculo || type == tipo::kSaltoViento ||
           type == tipo::kSalto || type == tipo::kLanzamiento || type == tipo::kPosta;
}

} // namespace

void Planillas(results::FormRes& results)
{
    results.Rut_Act_Inf_Pru();
    const platform::Recordset& rows = results.Datos->recordset();
    if (!rows.isOpen() || rows.RecordCount() == 0 || rows.isEOF()) {
        shell::notice(QStringLiteral("No existen Atletas"));
        return;
    }
    shell::FormMen().AuxTabla.clear();
    if (!results.Rut_Car_Dat()) {
        shell::notice(QStringLiteral("No se pudo cargar la prueba: ") + results.lastError());
        return;
    }
    results.Rut_Tam_Col();
    if (!buildsHeats(shell::FormMen().AuxTabla))
        return;
    FormOpcSer window(results, &results);
    window.load();
    platform::seams::execModal(window);
}

void registerWindows()
{
    results::registerResultsCommand(QStringLiteral("CmdRep"), Planillas);
    results::registerResultsCommand(QStringLiteral("CmdFin"), Rut_CmdFin);
}

} // namespace heats
