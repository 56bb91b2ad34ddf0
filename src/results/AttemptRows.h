#pragma once

#include "results/AttemptRules.h"

#include <QString>
#include <optional>
#include <vector>

namespace results {

// Where the attempt sequences, bar heights and final marks are stored: the event row of
// `salto` (bar heights Alt_1 .. Alt_18) and the athletes' entry rows of `salto_tor_atl`
// and `lanzamiento_tor_atl`. Failures come back with the database's reason.

// One athlete's entry row in one heat.
struct EntryRowKey {
    QString event;      // id_pru, with the round
    QString athlete;    // id_atl
    QString tournament; // id_tor
};

// The stored column of vertical attempt `position` (0 .. 53): Alt_h_k, except the first
// attempt at height 8, spelt Atl_8_1 in the table.
QString verticalAttemptColumn(int position);

// The horizontal sequence of an entry row of `salto_tor_atl` (`jumps`) or
// `lanzamiento_tor_atl`, with its winds when `winds`. An attempt never set reads as the
// blank " ", a wind, best partial or final mark never set as empty text. Nothing when
// the row is missing or the read fails (then `error` holds the reason).
std::optional<HorizontalSequence> readHorizontalSequence(const EntryRowKey& row, bool jumps,
                                                         bool winds, QString* error = nullptr);
// Writes the boxes of `after` that differ from `before`, and with them the best partial and
// the final mark (winds only when `winds`); nothing when nothing differs. When the final
// mark changes and `subEvent` holds, the row's points become " " to be scored again.
bool storeHorizontalSequence(const EntryRowKey& row, bool jumps, bool winds,
                             const HorizontalSequence& before, const HorizontalSequence& after,
                             bool subEvent, QString* error = nullptr);

// The 18 bar heights of the event row of `eventKey` in `salto`, a Null as empty text.
// Nothing when there is no such row (or the read fails: `error` then holds the reason).
std::optional<BarHeights> readBarHeights(const QString& eventKey, QString* error = nullptr);

// The vertical attempts of an entry row of `salto_tor_atl` (a Null as " ") and its
// final mark (a Null as empty text).
struct VerticalEntry {
    VerticalAttempts attempts;
    QString marca;
};
std::optional<VerticalEntry> readVerticalEntry(const EntryRowKey& row, QString* error = nullptr);
// Writes attempt `position` and the final mark; when the final mark changes and
// `subEvent` holds, the row's points become " ".
bool storeVerticalAttempt(const EntryRowKey& row, int position, const QString& code,
                          const QString& marca, bool subEvent, QString* error = nullptr);

// A final mark of the heat that new bar heights change.
struct MarkChange {
    QString athlete; // id_atl
    QString name;    // the athlete's name
    QString before, after;
    bool operator==(const MarkChange&) const = default;
};
// The final marks that `heights` would give the entry rows of `eventKey` that hold a
// cleared attempt, where they differ from the stored ones, in the rows' stored order.
std::optional<std::vector<MarkChange>>
barHeightMarkChanges(const QString& eventKey, const BarHeights& heights, QString* error = nullptr);
// Stores `heights` in the event row (empty text, never Null) and the final marks they give
// (barHeightMarkChanges; the points of a sub-event's changed rows become " "), all in one
// transaction: on failure nothing is changed.
bool storeBarHeights(const QString& eventKey, const BarHeights& heights, bool subEvent,
                     QString* error = nullptr);

} // namespace results
