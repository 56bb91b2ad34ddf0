#include "heats/ShownEvent.h"

#include "results/EventTypeRule.h"
#include "results/FormRes.h"
#include "shell/FormMenState.h"
#include "signin/SignedIn.h"

#include <QComboBox>
#include <QLineEdit>

namespace heats {

HeatEvent shownHeatEvent(const results::FormRes& r)
{
    HeatEvent e;
    e.selection = {r.tournament().id_tor,       r.list_Cat->currentText(),
                   r.list_sex->currentText(),   r.List_pru->currentText(),
                   r.List_Crono->currentText(), r.List_Crono->isVisibleTo(&r)};
    e.eventType = results::resultsEventType(e.selection.event).value_or(shell::FormMen().AuxTabla);
    e.tournamentName = r.tournament().nombre;
    e.tournamentStart = r.tournament().inicio;
    e.date = r.List_Fec->currentText();
    e.hour = r.Txt[0]->text();
    e.teamLevel = r.tournament().tipo_equipo;
    e.profile = signin::signedInProfile().Per;
    return e;
}

} // namespace heats
