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
// Timed events lose one decimal under manual timing, but for the races timed to the whole
// second (wholeSecondTimes), whose last field is the seconds under both. A name that no
// rule names takes the format of its event type. Nothing for an empty name: the label
// keeps its text.
std::optional<QString> entryFormat(const QString& eventName, const QString& timing);

// Whether the event is a race whose marks are the distance covered in a set time, read
// upward: the hour races ("1 Hora", "Marcha 2 Hora"), whose format is "99.999".
bool distanceInSetTime(const QString& eventName);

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

// Whether a time typed or pasted with fewer fields than the format (`format`, the one the
// typing follows) would be read as another time. The typing puts the points from the left,
// by the format, but a mark of fewer fields is read from the right: "4.35" typed for a
// 1500 m of 4 min 35 s under "9.99.99" reads 4.35 s, "1.35.10" in a walk under
// "9.99.99.99" 1 min 35.10 s, "29.30" in a 10000 m 29.30 s. An event no format rule names
// has its type's format, wider than its times: its fields are judged under the format of
// the named event beside it ("500" as "600", "20000" as "20Km en Pista", "Posta 4x100
// Mixta" as "Posta 4x100", the hurdles "50 C/V" as "60 C/V"...), or its own where there is
// none ("Posta 4x1500 Mixta"). Such a time is read as it looks only:
// - in an event timed to the whole second (wholeSecondTimes), whose last field is the
//   seconds under either timing: of a two-field format ("99.99", "9.99"), whatever it
//   holds ("45" is 45 min); of a format with an hours field, when only the hours are left
//   out and the fields given are as wide as the electronic format's fields they land on
//   ("31.05" is 31 min 05 s in "Ruta 10K", "59.30" in a half marathon; not "2.15" in a
//   marathon, which may be 2 h 15 min, "31.5" or a lone "31");
// - as one field of a two-field format: "10" in a 100 m is 10 s;
// - when only the format's first field, of one digit, is missing and every other field is
//   as wide as the format's field it lands on, the last being the fraction: "48.31" in a
//   400 m under "9.99.99", "40.30.15" in a 10000 m walk under "9.99.99.99".
// Every other time of fewer fields is. In every event, a text of one whole field and its
// point is judged as that field (withoutClosingPoint: "10." in a 100 m is taken, "48." in a
// 400 m is not), and any other text whose last field was left empty is refused ("4.35."
// from the seed box's mask, "7.4." in a long jump, "31.05." in a road race: of no value in
// any event). Nothing else is: not a mark of every field of the format (or more), a whole
// field wider than the format's it lands on ("105.3" under "9.99.99", which the format's own
// check refuses), a mark of no value of its own (empty, zero, a code), nor a mark of an event
// whose marks are no times (jumps, throws, points, the distance of an hour race), which read
// from the left whatever their fields. Only text typed or pasted is judged so.
bool timeLacksFields(QStringView mark, const QString& eventName, QStringView format);

// A mark of one whole field and its point, as the seed box's mask shows "10" typed in a
// 100 m ("10.") and as a point typed after a whole field leaves it ("7." in a long jump,
// "18." in an hour race): the field alone, which is how it is judged and stored, since the
// reader gives a mark whose last field is empty no value. Any other text as it stands.
QString withoutClosingPoint(const QString& mark);

// Three readings of a time typed with every field of `format` (the one the typing
// follows) that the typing's points from the left make another time than the one meant.
// Only a mark of digits and points with as many fields as the format, and a value (not a
// zero mark), is judged; each is refused where it is typed, while one stored or received
// is read as it stands.
//
// Whether the format has an hours field (the first of a four-field format, "9.99.99.99" of
// a walk or a "500", or of a three-field format of a race timed to the whole second,
// "9.99.99" of a marathon, "99.99.99" of "Ruta 21K") and the time gives it as 0 with 60
// minutes or more: keys 0 7 2 0 1 5 meant for 7:20.15 in a walk give "0.72.01.5", which
// reads 72 min, and 0 6 3 0 0 meant for 6:30 in a marathon "0.63.00". A 400 m's "9.99.99"
// and a 10000 m's "99.99.99" have no hours field.
bool zeroHourMinutesPastTheHour(QStringView mark, const QString& eventName, QStringView format);

// Whether, in a race timed to the whole second (wholeSecondTimes), whose last field is the
// seconds, that field has other than two digits: keys 3 5 2 0 meant for 35:20 in "Km
// Vertical" give "3.52.0", which reads 3 h 52 min, 0 1 0 5 3 in "Ruta 21K" "01.05.3", keys
// 4 5 3 in a "10 kms Marathon" "45.3", 45 min 30 s or 45 min 03 s; "1.05.355" in "Ruta 21K"
// is no time of whole seconds.
bool secondsNotTwoDigits(QStringView mark, const QString& eventName, QStringView format);

// Whether `text` is one or more digits and nothing else: a whole field of a mark, a bib
// that is a number, a year.
bool digitsOnly(QStringView text);

// Whether the event is a 400 m, a 400 m hurdles or a combined event's 400 m ("400", "400 C/V",
// the sub-events ending "-400" or "-400 C/V"; not "Posta 4x400"): the events whose marks the
// photo-finish program may give in minutes and whose typed times the typing may misplace.
bool isFourHundred(const QString& eventName);

// Whether the event's times are mostly under ten minutes while its format ("99.99.99", by
// hand "99.99.9") begins with two digits of minutes, which those times fill with a zero the
// clock does not show, so that keys typed as the clock shows 8:45.32 lay 84 minutes: the
// 2000 m, 2400 m and 3000 m, flat, steeplechase or hurdles, a combined event's such
// sub-event, the short walks ("Marcha 1500 Mts", "Marcha 2000 Mts", "Marcha 2 Km") and the
// relays of eight. Only where a place reads such a race in two digits of minutes: "Marcha
// 2000 Mts" is read so in its seed box and the entries grid, in hours elsewhere.
bool clockTimesUnderTenMinutes(const QString& eventName);

// Whether the event is one of those races whose times never reach ten minutes: the relays of
// eight of two-digit minutes ("Posta 8x60 Mixta", "Posta 8x100", "Posta 8x200 Mixta" and the
// longest, "Posta 8x300 Mixta", which would need 75 s a leg) and "Posta combinada", the
// results lists' spelling of the medley relay of four legs that the entries lists' "Posta
// Combinada" types in one digit of minutes. "Posta 8x80" is typed in one digit of minutes.
bool relayUnderTenMinutes(const QString& eventName);

// Whether, in a 400 m, a 400 m hurdles or a combined event's 400 m (three fields,
// minutes.seconds.fraction), a time gives 4 minutes or more with a fraction of one digit:
// keys 4 5 1 2 for 45.12 as the clock shows it give "4.51.2", which reads 4 min 51.2 s.
// A hand time over a minute ("1.02.5") and "0.48.3" are what they look.
bool fourHundredMinutesMisread(QStringView mark, const QString& eventName);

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
