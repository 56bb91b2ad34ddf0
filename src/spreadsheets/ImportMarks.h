#pragma once

#include "entries/MarkMask.h"
#include "spreadsheets/ImportRows.h"

#include <QString>
#include <optional>

namespace spreadsheets {

// What a row's mark (not empty) does to the entries window's mark box.
struct MarkStep {
    entries::MaskedMark box; // the box's mask and text once the mark is in
    bool convert = true;     // the timing conversion follows
};

// A mark as long as the box's text goes in under the box's mask; any other first takes
// the event's mask (`eventFormat`; nothing for an event without one: the box's own) cut
// to the mark's length. The conversion to the event's timing follows, except for a
// results sheet's mark that fitted the box as it was.
MarkStep markStep(const entries::MaskedMark& box, const QString& mark,
                  const std::optional<entries::MaskedMark>& eventFormat, ImportKind kind);

} // namespace spreadsheets
