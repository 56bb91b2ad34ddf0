#include "platform/text/MarkValue.h"

#include "platform/text/EventTypeNames.h"
#include "platform/text/KeptByName.h"
#include "platform/text/NamePattern.h"

#include <QStringList>
#include <QVarLengthArray>
#include <cmath>
#include <limits>

namespace platform {

namespace {

bool isSeparator(QChar c)
{
    return c == u'.' || c == u':' || c == u',';
}

// Digits of one group. Nothing for anything but ASCII digits.
std::optional<double> groupValue(QStringView group, bool fraction)
{
    double value = 0;
    double scale = 1;
    for (QChar c : group) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c.unicode() - u'0';
        if (fraction) {
            scale /= 10;
            value += digit * scale;
        } else {
            value = value * 10 + digit;
        }
    }
    return value;
}

// Seconds written as two places of a clock: "3" is 30, "30" is 30, "05" is 5 and "305" is
// 30.5, as the seconds of a whole-second mark always compared. Nothing for anything but
// ASCII digits.
std::optional<double> secondsOfTwoPlaces(QStringView group)
{
    const std::optional<double> tens = groupValue(group.first(1), false);
    const std::optional<double> units =
        groupValue(group.size() > 1 ? group.sliced(1, 1) : QStringView(u"0"), false);
    const std::optional<double> fraction =
        groupValue(group.size() > 2 ? group.sliced(2) : QStringView(), true);
    if (!tens || !units || !fraction)
        return std::nullopt;
    return *tens * 10 + *units + *fraction;
}

// How the groups of a mark count.
enum class Layout {
    Fraction,     // the last group is the fraction of the unit before it
    WholeSeconds, // the format's groups end in the seconds; one more is their fraction
};

struct Reading {
    std::optional<double> value;
    bool sixtiesOverflow = false; // a group counted in sixties holds 60 or more
};

// `formatGroups`: the groups of the event's format, 0 for no bound.
// SQL reads a ranking's every mark through here: nothing is copied or allocated.
Reading read(QStringView mark, Layout layout, qsizetype formatGroups)
{
    Reading reading;
    const QStringView text = mark.trimmed();
    if (text.isEmpty())
        return reading;
    QVarLengthArray<QStringView, 8> groups;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text.at(i))) {
            // Every group holds digits: "9.9." is no 9 min 9 s but a point typed twice.
            if (i == start)
                return reading;
            groups.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    const qsizetype count = groups.size();
    const bool wholeSeconds = layout == Layout::WholeSeconds && formatGroups > 0;
    if (formatGroups > 0 && count > formatGroups + (wholeSeconds ? 1 : 0))
        return reading;
    // The seconds end a whole-second mark of the format's groups or fewer; one group more
    // is a fraction, as in every other mark.
    const bool secondsLast = wholeSeconds && count <= formatGroups;
    double value = 0;
    const qsizetype whole = count == 1 ? 1 : count - 1;
    for (qsizetype i = 0; i < whole; ++i) {
        const std::optional<double> part = groupValue(groups.at(i), false);
        if (!part)
            return reading;
        // Only a group under a count that is not zero is bounded: earlier imports stored a
        // 400 m of 62.45 seconds as "0.62.45", which names no minute and stays readable.
        if (i > 0 && value > 0 && *part >= 60) {
            reading.sixtiesOverflow = true;
            return reading;
        }
        value = i == 0 ? *part : value * 60 + *part;
    }
    if (secondsLast) {
        value *= 60;
        if (count > 1) {
            const std::optional<double> seconds = secondsOfTwoPlaces(groups.last());
            if (!seconds)
                return reading;
            if (*seconds >= 60) {
                reading.sixtiesOverflow = true;
                return reading;
            }
            value += *seconds;
        }
    } else if (count > 1) {
        const std::optional<double> fraction = groupValue(groups.last(), true);
        if (!fraction)
            return reading;
        value += *fraction;
    }
    // A whole of 309 digits or more, or one that overflows once its minutes or hours are
    // counted in seconds, is past what a double holds and reads infinite: no mark, rather
    // than one that beats or trails every real mark. Only that bound: no format's top, so
    // the times stored past it ("105.10", "10.30.00") keep their value.
    if (value > 0 && std::isfinite(value))
        reading.value = value;
    return reading;
}

qsizetype groupsOfFormat(QStringView format)
{
    return format.isEmpty() ? 0 : format.count(u'.') + 1;
}

Layout layoutOf(const QString& eventName)
{
    // SQL reads every row of a ranking with the same event: its name is matched once.
    thread_local QString lastName;
    thread_local Layout lastLayout = Layout::Fraction;
    if (eventName.isEmpty())
        return Layout::Fraction;
    if (eventName != lastName) {
        lastLayout = wholeSecondTimes(eventName) ? Layout::WholeSeconds : Layout::Fraction;
        lastName = eventName;
    }
    return lastLayout;
}

bool isHourRace(const QString& eventName)
{
    return eventName.contains(QLatin1String("Hora")) || eventName.contains(QLatin1String("1Hs"));
}

bool higherIsBetterType(const QString& type)
{
    return type == tipo::kSalto || type == tipo::kSaltoViento || type == tipo::kLanzamiento ||
           type == tipo::kCombinada;
}

} // namespace

std::optional<double> markValue(const QString& mark)
{
    return markValue(mark, QStringView());
}

std::optional<double> markValue(const QString& mark, QStringView format)
{
    return read(mark, Layout::Fraction, groupsOfFormat(format)).value;
}

bool wholeSecondTimes(const QString& eventName)
{
    // Asked for every row of an import by most rules that read its mark: kept by name.
    thread_local QHash<QString, bool> kept;
    return keptByName(kept, eventName, [&eventName] {
        const std::optional<QString> type = eventTypeOfName(eventName);
        return (type && (*type == tipo::kMarathon || *type == tipo::kPruebaCalle ||
                         *type == tipo::kCampoATraves)) ||
               matchesAnyName(eventName, {"Ruta *", "Km Vertical", "Trail Classic", "Short trail",
                                          "Long trail"});
    });
}

EventMark eventMarkValue(const QString& mark, const QString& eventName, QStringView format)
{
    return {MarkReader(eventName, format.toString()).value(mark),
            markDirection(eventName) == MarkDirection::LowerIsBetter};
}

MarkReader::MarkReader(const QString& eventName, const QString& format)
    : m_wholeSeconds(layoutOf(eventName) == Layout::WholeSeconds),
      m_formatGroups(groupsOfFormat(format))
{
}

MarkReader MarkReader::plainNumbers(const QString& eventName)
{
    MarkReader reader(eventName, QString());
    reader.m_wholeSeconds = false;
    return reader;
}

MarkReader MarkReader::withNoMark(QStringList texts) const
{
    MarkReader reader = *this;
    reader.m_noMark = std::move(texts);
    return reader;
}

std::optional<double> MarkReader::value(const QString& mark) const
{
    return value(QStringView(mark));
}

std::optional<double> MarkReader::value(QStringView mark) const
{
    if (!m_noMark.isEmpty()) {
        const QStringView text = mark.trimmed();
        for (const QString& noMark : m_noMark)
            if (text == noMark)
                return std::nullopt;
    }
    return read(mark, m_wholeSeconds ? Layout::WholeSeconds : Layout::Fraction, m_formatGroups)
        .value;
}

bool sixtiesFit(const QString& mark, const QString& eventName, QStringView format)
{
    return !read(mark, layoutOf(eventName), groupsOfFormat(format)).sixtiesOverflow;
}

MarkDirection markDirection(const QString& eventName, const QString& eventType)
{
    if (isHourRace(eventName))
        return MarkDirection::HigherIsBetter;
    const std::optional<QString> type = eventTypeOfName(eventName);
    const QString& decisive = type ? *type : eventType;
    return higherIsBetterType(decisive) ? MarkDirection::HigherIsBetter
                                        : MarkDirection::LowerIsBetter;
}

int compareMarks(const QString& a, const QString& b, MarkDirection direction)
{
    return compareMarkValues(markValue(a), markValue(b), direction);
}

int compareMarkValues(std::optional<double> va, std::optional<double> vb, MarkDirection direction)
{
    if (!va || !vb)
        return va ? -1 : (vb ? 1 : 0);
    if (*va == *vb)
        return 0;
    const bool aBetter = direction == MarkDirection::LowerIsBetter ? *va < *vb : *va > *vb;
    return aBetter ? -1 : 1;
}

double markOrderKey(std::optional<double> value, MarkDirection direction)
{
    // Marks without a value come after every mark with one, and tie with each other.
    if (!value || std::isnan(*value))
        return std::numeric_limits<double>::infinity();
    return direction == MarkDirection::LowerIsBetter ? *value : -*value;
}

} // namespace platform
