#pragma once

#include "entries/EntryRequest.h"
#include "entries/EntryRows.h"
#include "heats/Entrants.h"

#include <QStringList>
#include <optional>

namespace heats {

// The entry of an entrant into a heat of the event, as the results context makes it:
// his codes and bib, `seedMark` as his declared mark and `place` as his place.
entries::EntryRequest heatEntryRequest(const HeatEvent& event, const Entrant& entrant,
                                       const QString& round, const QString& seedMark,
                                       const std::optional<QString>& place);

// Enters an entrant of the event into `round` inside the caller's transaction, without
// the checks of the entry road (he is entered in the event already, a seed mark is not
// required): the round's event row when it has none, his row and its log row. An
// entrant already in the round gets no second row (NotWritten).
entries::RowWrite enterIntoHeat(const HeatEvent& event, const Entrant& entrant,
                                const QString& round, const QString& seedMark,
                                const std::optional<QString>& place, QString* error);

} // namespace heats
