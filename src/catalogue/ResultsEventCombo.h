#pragma once

#include "catalogue/ResultsEventList.h"

class QComboBox;
class QWidget;

namespace catalogue {

// Rebuilds the results window's event list `List_pru` (Spanish names) and its
// translated twin `List_Pru_Trad` (filled only in another interface language, item for
// item) from resultsEventNames(input), then selects the first entry of each. The
// lists' change signals are held while they are filled, so the window's handlers see
// only the closing selection: first `List_pru`, then the twin. An empty list is left
// without a selection.
// `List_Crono` and `Cronol` (the timing list and its label) are shown first, when
// given; the window's set-up for the selected event hides them again where the event
// has no timing.
void Rut_Car_Pru_Res(QComboBox& List_pru, QComboBox& List_Pru_Trad, const ResultsListInput& input,
                     QWidget* List_Crono = nullptr, QWidget* Cronol = nullptr);

} // namespace catalogue
