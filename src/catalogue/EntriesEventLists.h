#pragma once

#include "catalogue/EntriesCatalogue.h"

class QComboBox;
class QWidget;

namespace catalogue {

// Refills an event list with `names` and, in a translated interface, its twin with their
// translations, then selects the first item of the list and then of the twin. The
// windows react to a selection through currentIndexChanged: each of the two lists
// signals it once, after the whole fill, never while it is being filled. An empty list
// is left without a selection and signals nothing. The marks browser and the results
// window fill their event lists through it too.
void fillEventLists(QComboBox& List_pru, QComboBox& List_Pru_Trad, const QStringList& names);

// The entries window's event list for its category, sex and the tournament's options.
// Shows the timing list and its label; the caller's timing decision (Rut_Tip_Pru_Ins)
// then hides them again for an event that is not timed.
void Rut_Car_Pru_Ins(QComboBox& List_pru, QComboBox& List_Pru_Trad, QWidget& List_Crono,
                     QWidget& Cronol, const EntriesCatalogueInput& input);

} // namespace catalogue
