#pragma once

#include "entries/GridCellDelegate.h"
#include "results/GridLayout.h"

#include <QString>
#include <functional>
#include <optional>

namespace results {

// The typing rules of the results grid's cells (see cellTyping). Marks follow the
// entries grid's mark rule under the event's entry format, automatic point included.

// What becomes of `key` typed at `cursor` into a cell holding `text`.
entries::CellKey typingKey(const CellTyping& typing, const QString& text, int cursor, QChar key,
                           const QString& format);

// Whether a text handed over whole (pasted) is one the rule could have typed; a wind
// also has to be a reading (windAccepted); a mark also keeps its groups counted in sixties
// below 60 as the marks of `eventName` read (entries::acceptsMark).
bool typingAccepts(const CellTyping& typing, const QString& text, const QString& format,
                   const QString& eventName = {});

// The cell editor's rule, with the notice of a refused text (a remark's is only its
// bound, which cuts what is typed or pasted past it); nothing for free typing.
// `format` gives the entry format at the time of typing, `eventName` the event shown.
std::optional<entries::CellRule> typingRule(const CellTyping& typing,
                                            std::function<QString()> format,
                                            std::function<QString()> eventName = {});

} // namespace results
