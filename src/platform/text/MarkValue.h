#pragma once

#include <QString>
#include <optional>

namespace platform {

// Marks are stored as the text the judges typed ("10.52", "1.05.32", "7.45", "7234");
// wherever they are ordered or the best is chosen they are compared by value, so that
// "9.98" comes before "10.52".

// The value of a stored mark. Groups are separated by ".", ":" or ",": the last group is
// the decimal fraction, the groups before it count in sixties from the left, so that
// "h.mm.ss.t", "m.ss.cc" and "ss.cc" all give seconds, and metres or points read as
// themselves. Nothing for an empty mark, a zero mark, a status code ("DNF", "X", "-"),
// a mark with an empty group ("9.9.", "1..2", ".5": a point typed once too often) or any
// text that is not digits and separators: such marks never win.
std::optional<double> markValue(const QString& mark);

// The same for a mark of an event whose entry format is `format` ("99.99", "9.99.99",
// "0.00"): a mark with more groups than the format has does not fit the event and has
// no value ("1.02.3" in a 100 m). Fewer groups are a shorter mark of the same event
// ("48.43" in a 400 m). An empty format sets no bound.
std::optional<double> markValue(const QString& mark, QStringView format);

enum class MarkDirection {
    LowerIsBetter,  // times
    HigherIsBetter, // distances, heights, points, hour races
};

// Which way an event's marks improve, from its Spanish catalogue name ("100",
// "Decathlon-Largo", "Marcha 1 Hora"); hour races are distances. When the name falls in
// no group, `eventType` (an event type as EventTypeNames.h names it) decides; with
// neither, times are assumed.
MarkDirection markDirection(const QString& eventName, const QString& eventType = {});

// <0 when mark `a` is better than `b`, >0 when worse, 0 when they are equal in value.
// Marks without a value come after every mark with one and equal each other.
int compareMarks(const QString& a, const QString& b, MarkDirection direction);
// The same over values markValue has already read.
int compareMarkValues(std::optional<double> a, std::optional<double> b, MarkDirection direction);

// Strict order for sorting (use a stable sort so ties keep the stored order).
inline bool markBefore(const QString& a, const QString& b, MarkDirection direction)
{
    return compareMarks(a, b, direction) < 0;
}

} // namespace platform
