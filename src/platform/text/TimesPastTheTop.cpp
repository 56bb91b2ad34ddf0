#include "platform/text/TimesPastTheTop.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/KeptByName.h"
#include "platform/text/MarkValue.h"

#include <QList>

namespace platform {
namespace {

struct Top {
    const char* format;
    const char* clock; // as the clock shows the longest time
    int minutes;       // the longest time's whole minutes, in a two-field format
};

// A two-field race's time is stored in minutes and seconds: 9:59:59 is "599.59".
const Top kTops[] = {
    {"99.99", "9:59:59", 599},
    {"9.99", "99:59", 99},
    {"9.99.99", "99:59:59", 0},
};

const Top* topOf(QStringView format)
{
    for (const Top& top : kTops)
        if (format == QLatin1String(top.format))
            return &top;
    return nullptr;
}

// Hours past 99 in a "9.99.99" race, or a first field of more digits than a time has.
constexpr int kMostHours = 99;
constexpr qsizetype kWidestFirstField = 4;

} // namespace

std::optional<QString> pastTheTopFormat(const QString& eventName)
{
    // Asked at every key typed into a mark and every seed received (keptByName).
    thread_local QHash<QString, std::optional<QString>> kept;
    return keptByName(kept, eventName, [&eventName]() -> std::optional<QString> {
        if (!wholeSecondTimes(eventName))
            return std::nullopt;
        const std::optional<QString> format =
            entryFormat(eventName, QStringLiteral("Electronico"));
        if (!format || !topOf(*format))
            return std::nullopt;
        return format;
    });
}

QString topOfFormat(const QString& format)
{
    const Top* top = topOf(format);
    return top ? QString::fromLatin1(top->clock) : QString();
}

QString laidKeys(QStringView digits, const QString& format)
{
    const qsizetype places = format.size() - format.count(u'.');
    QString laid;
    if (digits.size() <= places) {
        for (QChar digit : digits) {
            if (laid.size() < format.size() && format.at(laid.size()) == u'.')
                laid += u'.';
            laid += digit;
        }
        return laid;
    }
    // As the clock shows it: seconds, minutes, and whatever is left the hours.
    const QStringView seconds = digits.right(2);
    const QStringView minutes = digits.chopped(2).right(2);
    const QStringView hours = digits.chopped(4);
    if (!hours.isEmpty())
        laid = hours.toString() + u'.';
    return laid + minutes.toString() + u'.' + seconds.toString();
}

TypedTime typedTime(QStringView text, const QString& format)
{
    const TypedTime asAnyEvent{TypedTimeShape::AsAnyEvent, {}};
    const TypedTime misshapen{TypedTimeShape::Misshapen, {}};
    const Top* top = topOf(format);
    QStringView judged = text.trimmed();
    if (!top || judged.isEmpty())
        return asAnyEvent;
    bool someDigit = false;
    for (QChar c : judged) {
        if (c != u'.' && !(c >= u'0' && c <= u'9'))
            return asAnyEvent; // a code, or what no typing makes
        someDigit = someDigit || (c >= u'1' && c <= u'9');
    }
    if (!someDigit)
        return asAnyEvent; // a zero mark reads as none, whatever its fields
    if (judged.size() > kPastTheTopLength)
        return misshapen; // a key typed past the longest text the typing lays
    // "45." is the lone field it is stored as.
    if (judged.endsWith(u'.') && digitsOnly(judged.chopped(1)))
        judged.chop(1);
    const QList<QStringView> fields = judged.split(u'.');
    for (QStringView field : fields)
        if (field.isEmpty())
            return asAnyEvent;
    if (fields.size() == 1)
        return asAnyEvent; // whole minutes, or a time lacking its fields
    const qsizetype formatFields = format.count(u'.') + 1;
    // Two fields in a race of hours are no time its typing makes but from a point moved to
    // make hours ("1.5" then a point gives "15."): "15.30" may be 1:05:30 mistyped as well
    // as 15:30.
    if (fields.last().size() != 2 || fields.size() > 3 || fields.size() < formatFields)
        return misshapen;
    if (fields.size() == 3 && fields.at(1).size() != 2)
        return {TypedTimeShape::ShortInnerField, {}};
    const QStringView seconds = fields.last();
    if (seconds.toInt() >= 60 || (fields.size() == 3 && fields.at(1).toInt() >= 60))
        return misshapen;
    const qsizetype firstWidth = format.indexOf(u'.');
    if (fields.size() == formatFields && fields.first().size() <= firstWidth)
        return asAnyEvent; // the format's own shape
    if (fields.first().size() > kWidestFirstField)
        return misshapen;
    const int first = fields.first().toInt();
    if (formatFields == 3) {
        if (first > kMostHours)
            return misshapen;
        return {TypedTimeShape::PastTheTop, QString::number(first) + u'.' + fields.at(1).toString() +
                                                u'.' + seconds.toString()};
    }
    const int minutes = fields.size() == 3 ? first * 60 + fields.at(1).toInt() : first;
    if (minutes > top->minutes)
        return misshapen;
    return {TypedTimeShape::PastTheTop,
            QString::number(minutes).rightJustified(firstWidth, u'0') + u'.' + seconds.toString()};
}

std::optional<TypedTime> typedTimeOf(QStringView text, const QString& eventName)
{
    const std::optional<QString> format = pastTheTopFormat(eventName);
    if (!format)
        return std::nullopt;
    return typedTime(text, *format);
}

} // namespace platform
