#include "platform/text/MarkValue.h"

#include "platform/text/EventTypeNames.h"

#include <QStringList>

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
    const QString text = mark.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    QList<QStringView> groups;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text.at(i))) {
            // Every group holds digits: "9.9." is no 9 min 9 s but a point typed twice.
            if (i == start)
                return std::nullopt;
            groups.append(QStringView(text).mid(start, i - start));
            start = i + 1;
        }
    }
    if (!format.isEmpty() && groups.size() > format.count(u'.') + 1)
        return std::nullopt;
    double value = 0;
    const qsizetype whole = groups.size() == 1 ? 1 : groups.size() - 1;
    for (qsizetype i = 0; i < whole; ++i) {
        const std::optional<double> part = groupValue(groups.at(i), false);
        if (!part)
            return std::nullopt;
        value = i == 0 ? *part : value * 60 + *part;
    }
    if (groups.size() > 1) {
        const std::optional<double> fraction = groupValue(groups.last(), true);
        if (!fraction)
            return std::nullopt;
        value += *fraction;
    }
    if (value <= 0)
        return std::nullopt;
    return value;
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

} // namespace platform
