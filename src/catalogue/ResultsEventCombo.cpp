/*
 * Shows whichever timing widgets the caller passed, either of which may be null, then fills both
 * event combos from the results input.
 */
#include "catalogue/ResultsEventCombo.h"

#include "catalogue/EntriesEventLists.h"

#include <QWidget>

namespace catalogue {

void Rut_Car_Pru_Res(QComboBox& List_pru, QComboBox& List_Pru_Trad, const ResultsListInput& input,
                     QWidget* List_Crono, QWidget* Cronol)
{
    if (List_Crono)
        List_Crono->setVisible(true);
    if (Cronol)
        Cronol->setVisible(true);
    fillEventLists(List_pru, List_Pru_Trad, resultsEventNames(input));
}

} // namespace catalogue
