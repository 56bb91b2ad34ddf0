#pragma once

#include "platform/text/MarkValue.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace platform {

// The entry format of an event's marks, as the results window's label "Formato de
// Entrada:" shows it: a text of "9" (or "0") positions and "." where the typing puts the
// point by itself, such as "99.99", "9.99.99", "0.00" or "0000". Its length is the longest
// mark that can be typed. It sits with the mark-value reader: its groups say how the
// event's marks read (eventMarkValue), on every side that places, orders or seeds them.

// The format of `eventName` (the Spanish catalogue name) under `timing`, the timing in
// force as its Spanish key: the timing list's text for an ordinary event, the stored
// timing of a combined sub-event for a sub-event ("Electronico", "Manual", or empty).
// Timed events lose one decimal under manual timing. A name that no rule names takes the
// format of its event type. Nothing for an empty name: the label keeps its text.
std::optional<QString> entryFormat(const QString& eventName, const QString& timing);

// Whether a time typed by hand leaves a field between two of its points with fewer digits
// than the format's field in that place: "4.8.90" under "9.99.99", a combined 400 m typed
// "48.90" as the clock shows it, to which the typing's automatic point gave a minute
// (4 min 8.90 s); "1.5.30" under "99.99.99". The fields are matched from the right, as a
// mark of fewer fields than its format reads ("48.90" is 48.90 s under "9.99.99"). The
// first and the last field are as long as the typing makes them, and a format of one point
// or none ("99.99", "99.999", "0.00", "0000") has no such field. A mark of more fields than
// its format is not judged here. Only text typed or pasted is judged so: a mark that a file
// or another program wrote is read as it stands.
bool shortInnerField(QStringView mark, QStringView format);

// How the marks of `eventName` are read wherever they are placed, ordered or seeded: under
// its entry format of any timing (only the format's groups count, and they do not depend
// on the timing). A combined event's own marks (its totals and seed marks, not its
// sub-events') are read as plain numbers, as its points are added up (markValue). Every
// mark reads as the value it is, results as typed; a declared seed is read by
// seedMarkReader (SeedBox.h), for which the seed box's starting text is no mark. SQL reads
// them the same way with event_mark_value(mark, event).
MarkReader eventMarkReader(const QString& eventName);

// The order of stored marks in a sorted list (a record set's sort key, lower first): each
// mark's value as `reader` reads it (eventMarkReader for results, seedMarkReader for
// declared seeds), in `direction`, marks without a value last (markOrderKey). Each mark is
// read once, not at every comparison.
std::function<double(const QVariant& mark)> markOrder(MarkReader reader, MarkDirection direction);
// The same order for a mark's value that SQL has already read (mark_value,
// event_mark_value): Null is a mark without one.
double readMarkOrder(const QVariant& value, MarkDirection direction);

} // namespace platform
