#pragma once

#include "entries/EventKey.h"

#include <QString>
#include <optional>

namespace results {

// The key id_pru of the event and round chosen in the results window (ClavePru): the
// pieces of `selection` as the Spanish lists show them, and the round last. A whole
// combined event stops after its name; the timing counts only while the timing list is
// shown (`selection.timingShown`).
QString resultsEventKey(const entries::EventSelection& selection, const QString& round);

// The event table of the events whose title carries a distance: the events named
// exactly "Marcha", "Pruebas Calle" and "Campo a Traves". Empty for every other name.
QString distanceTable(const QString& eventName);

// What the title of the event shows, in the interface language (the translated twins'
// texts outside Spanish).
struct TitlePieces {
    QString category;
    QString sex;
    QString event;
    QString timing;
    QString round;
    bool timingShown = false;
};

// The title over the grid: one blank, then the pieces joined by "-"; a whole combined
// event stops after its name. For a distance
// event (see distanceTable) `distance` is its row's distance: nothing when the event
// has no row (the title then stops after the event), else the distance (empty for Null)
// followed by " MTS " and the round.
QString resultsTitle(const QString& spanishEventName, const TitlePieces& pieces,
                     const std::optional<QString>& distance);

} // namespace results
