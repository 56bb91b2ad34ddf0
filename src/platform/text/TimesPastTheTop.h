#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// The races timed to the whole second (wholeSecondTimes) whose format has no room for
// their slowest finishers: "99.99" of the road races up to 10 km and the mountain races
// ("Carrera*": a 15 km mountain race has finishers past 1:40:00), "9.99" of "Campo a
// Traves 2 Km" (a young runner past 10:00) and "9.99.99" of the marathons and trails (a
// long trail past ten hours). Their times are typed past the format's top and stored
// with the first field as wide as the time needs, the fields as the format has them:
// minutes and seconds in the two-field races ("105.10" for 1:45:10, "10.05" for 10:05),
// hours, minutes and seconds in the others ("10.30.00"), shapes every reader of these
// events already reads. Decided by the event, never by the format's text, which the
// sprints, the short relays and other boxes share.
//
// The event's format, the same under both timings; nothing for any other event.
std::optional<QString> pastTheTopFormat(const QString& eventName);

// The longest time each of those formats takes: 9:59:59 in "99.99" (599 minutes), 99:59
// in "9.99", 99:59:59 in "9.99.99", as the clock shows it.
QString topOfFormat(const QString& format);

// The longest text the typing of those races lays ("012.45.10" in "99.99", refused since a
// clock's hours have two digits); a text longer, which a key typed past it makes, is no
// time of theirs (typedTime).
inline constexpr int kPastTheTopLength = 9;

// How the keys `digits` typed one after another (digits only) lay out in such a race:
// as many as the format has digits or fewer, as every format lays them, the point
// coming by itself ("45.30", "6.35", "1.03.00"); one key more and beyond, as the clock
// shows the time: the last two the seconds, the two before them the minutes and the rest
// the hours ("1.45.10" for keys 1 4 5 1 0 in "99.99", "10.05" for 1 0 0 5 in "9.99",
// "10.30.00" for 1 0 3 0 0 0 in "9.99.99").
QString laidKeys(QStringView digits, const QString& format);

// What a time typed (or pasted) in such a race is, under its format.
enum class TypedTimeShape {
    // Judged as in every other event: empty, a code, a zero mark, a lone field, a time
    // of the format's own shape or of fewer fields, a field left empty.
    AsAnyEvent,
    // A time past the format's top in one of the shapes its typing makes ("105.10",
    // "1.45.10" and "0.45.30" in "99.99", "10.05" in "9.99", "10.30.00" in "9.99.99"):
    // taken, and stored as `stored` says.
    PastTheTop,
    // No time of the event's shape: longer than kPastTheTopLength, seconds of other than
    // two digits ("45.3", "1.353", "1.05.355"), more fields than hours, minutes and
    // seconds, two fields in "9.99.99"
    // ("15.30": the keys 1 . 5 . 3 0, whose second point made hours, or a time lacking its
    // hours), minutes or seconds of 60 or more ("0.72.30", "15.75"), or more than the top
    // ("10.00.00" in "99.99").
    Misshapen,
    // Hours, minutes and seconds whose minutes have other than two digits ("1.5.30").
    ShortInnerField,
};

struct TypedTime {
    TypedTimeShape shape;
    QString stored; // for PastTheTop: "105.10" for "1.45.10" typed in "99.99"
};

TypedTime typedTime(QStringView text, const QString& format);

// The same under the format of `eventName`: nothing for an event whose times do not pass
// its format's top (pastTheTopFormat).
std::optional<TypedTime> typedTimeOf(QStringView text, const QString& eventName);

} // namespace platform
