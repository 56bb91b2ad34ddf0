#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace entries {

class FormIns;

// What the results window shows when it opens the entries window (context 1).
struct ResultsSelection {
    QString category; // the texts its category, sex and event lists show
    QString sex;
    QString event;
    // The text of its timing list while that list is shown (the key then carries it).
    std::optional<QString> timing;
    // Else the text of the timing list of combined sub-events while that one is shown.
    std::optional<QString> subEventTiming;
    QString round; // the text of its heat list
};

// What the entries window, opened from the results side, reads of the results window
// and of the heat windows, which are built on top of it: they register this link while
// the results window is loaded, and clear it when it closes.
struct ResultsLink {
    std::function<ResultsSelection()> selection;
    // FormMen().AuxSerPan 1, a heat move: the heat the athlete moves to (the move
    // dialog's heat, or the heat-options window's target heat for a semi-final).
    std::function<QString()> moveTargetHeat;
    // Whether the heat-options window is open (esta_cargado): the entries window then
    // closes without reloading the results window, which that window does itself.
    std::function<bool()> heatOptionsOpen;
    // Rut_CmdReLo: the results window loads its event and heat again.
    std::function<void()> reload;
    // The step the results or heat windows prepared for the entries window
    // (FormMen().AuxSerPan 1 or 2), run when its category list takes the focus.
    std::function<void(FormIns& window)> categoryFocused;
    // A photo-finish result file is being imported (FormRes.AuxAutomatico "SI"): the bib
    // box then checks that the event shown has an entry with the typed bib.
    std::function<bool()> photoFinishImporting;
};

void registerResultsLink(ResultsLink link);
void clearResultsLink();
const ResultsLink& resultsLink();

} // namespace entries
