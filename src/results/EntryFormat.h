#pragma once

#include "platform/text/MarkValue.h"

#include <QString>
#include <QStringView>
#include <optional>

namespace results {

// The entry format of an event's marks, as the label "Formato de Entrada:" shows it: a
// text of "9" (or "0") positions and "." where the typing puts the point by itself, such
// as "99.99", "9.99.99", "0.00" or "0000". Its length is the longest mark that can be
// typed.

// The format of `eventName` (the Spanish catalogue name) under `timing`, the timing in
// force as its Spanish key: the timing list's text for an ordinary event, the stored
// timing of a combined sub-event for a sub-event ("Electronico", "Manual", or empty).
// Timed events lose one decimal under manual timing. A name that no rule names takes the
// format of its event type. Nothing for an empty name: the label keeps its text.
std::optional<QString> entryFormat(const QString& eventName, const QString& timing);

// How the marks of `eventName` are read wherever they are placed or ordered: under its
// entry format of any timing (only the format's groups count, and they do not depend on
// the timing).
platform::MarkReader eventMarkReader(const QString& eventName);

// Formats of two condition boxes of the results window.
inline const QString kHourFormat = QStringLiteral("99.99"); // "12.30"
inline const QString kWindFormat = QStringLiteral("99.9");  // "+1.5"

} // namespace results
