#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

// Marks are stored as the text the judges typed ("10.52", "1.05.32", "7.45", "7234");
// wherever they are ordered or the best is chosen they are compared by value, so that
// "9.98" comes before "10.52".

// The value of a stored mark. Groups are separated by ".", ":" or ",": the last group is
// the decimal fraction, the groups before it count in sixties from the left, so that
// "h.mm.ss.t", "m.ss.cc" and "ss.cc" all give seconds, and metres or points read as
// themselves. Nothing for an empty mark, a zero mark, a status code ("DNF", "X", "-"),
// a mark with an empty group ("9.9.", "1..2", ".5": a point typed once too often), a
// group counted in sixties that holds 60 or more (the "75" of "1.75.00"; the first group
// and the fraction are not bounded), a mark whose value is past what a double holds (a whole
// of 309 digits or more, or minutes and hours that overflow counted in seconds; no format's
// top bounds it) or any text that is not digits and separators: such marks never win.
std::optional<double> markValue(const QString& mark);

// The same for a mark of an event whose entry format is `format` ("99.99", "9.99.99",
// "0.00"): a mark with more groups than the format has does not fit the event and has
// no value ("1.02.3" in a 100 m). Fewer groups are a shorter mark of the same event
// ("48.43" in a 400 m). An empty format sets no bound.
std::optional<double> markValue(const QString& mark, QStringView format);

// The road races, the long road distances, the cross-country and the mountain and trail
// races keep their times to the whole second in their entry format: the format's groups
// end in the seconds ("15.35" is 15 min 35 s in a "5 kms Marathon" under "99.99",
// "2.10.30" 2 h 10 min 30 s in a "Marathon" under "9.99.99", "00.50.44" 50 min 44 s in
// "Pruebas Calle" under "99.99.99", "6.45" 6 min 45 s in the "Campo a Traves 2 Km" under
// "9.99"). Such are the events of the marathon type (the "kms Marathon" distances, "Media
// Marathon", "Marathon", the mountain races "Carrera Montaña"), of the road-race and the
// cross-country types, the road runs "Ruta 5K" to "Ruta 42K", "Km Vertical" and the trails.
bool wholeSecondTimes(const QString& eventName);

// What one mark of an event reads as.
struct EventMark {
    std::optional<double> value; // seconds for a time; metres, points or kilometres else
    bool time = false;           // whether the event's marks are times
};

// The mark of the event `eventName` (its Spanish catalogue name) whose entry format is
// `format` (any timing: only the format's groups count), read as markValue reads it,
// but for the events of wholeSecondTimes:
// - a mark of the format's groups, or fewer, ends in the seconds, read as two places as the
//   marks always compared ("15.3" is 15 min 30 s, "15.305" 15 min 30.5 s); the groups
//   before the seconds count minutes in sixties ("0.58.30" and "58.30" are both 58 min
//   30 s in a marathon); a mark of one group is whole minutes;
// - a mark of one group more carries the fraction of the second in that group, as the
//   photo-finish program times them: "15.10.12" is 15 min 10.12 s under "99.99",
//   "2.10.30.46" 2 h 10 min 30.46 s under "9.99.99";
// so that whole-second and fractional times of the event, under and over the hour, typed
// or imported, read as seconds on one scale, and the shapes the event always stored (its
// format's groups or fewer) keep the order they always had. Groups counted in sixties (the
// seconds included) are bounded by 60 here too; the first group and the fraction are not.
// Without a format the groups of such an event are not known: it reads as markValue.
// Every mark is read as the value it is: a 200 m of "99.99" is 99.99 s, wherever a result
// is placed, ranked or typed.
EventMark eventMarkValue(const QString& mark, const QString& eventName, QStringView format);

// The marks of one event, each read as eventMarkValue reads it, the event's groups worked
// out once. Without a name and a format it reads as markValue does.
class MarkReader {
public:
    MarkReader() = default;
    MarkReader(const QString& eventName, const QString& format);
    // Plain numbers, as markValue reads them (a combined event's points).
    static MarkReader plainNumbers(const QString& eventName);
    // The same reader, but the texts (blanks around them ignored) read as no mark: a
    // declared seed's reader is given the texts the entries window's seed box holds for no
    // mark (platform::seedMarkReader), which would otherwise read as real seeds ("9999"
    // the best triathlon).
    MarkReader withNoMark(QStringList texts) const;
    std::optional<double> value(const QString& mark) const;
    std::optional<double> value(QStringView mark) const;

private:
    bool m_wholeSeconds = false;
    qsizetype m_formatGroups = 0;
    QStringList m_noMark;
};

// Whether typing may keep `mark`: no group of it counted in sixties, as eventMarkValue
// reads the event's marks, holds 60 or more ("1.75.00" in an 800 m, "15.75" in a 5 km).
// Any other text passes: the typing rules judge its characters and length.
bool sixtiesFit(const QString& mark, const QString& eventName, QStringView format);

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
// A number that orders as compareMarkValues does, lower first: read once per mark where
// many marks are sorted.
double markOrderKey(std::optional<double> value, MarkDirection direction);

// Strict order for sorting (use a stable sort so ties keep the stored order).
inline bool markBefore(const QString& a, const QString& b, MarkDirection direction)
{
    return compareMarks(a, b, direction) < 0;
}

} // namespace platform
