#pragma once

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

// Formats of two condition boxes of the results window.
inline const QString kHourFormat = QStringLiteral("99.99"); // "12.30"
inline const QString kWindFormat = QStringLiteral("99.9");  // "+1.5"

// The automatic point: whether a digit typed at the end of `text` in a box of `format`
// is to be preceded by a point. It is when the text is not empty, the format has a "."
// right after the text's last character, and the text holds fewer points than the format
// has up to that place; so "9.98" typed in "99.99" and an hour "9.30" stay as typed.
bool pointDue(QStringView text, QStringView format);

} // namespace results
