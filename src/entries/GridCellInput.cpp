#include "entries/GridCellInput.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "shell/InputFilters.h"

namespace entries {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool alwaysPasses(QChar key)
{
    return key == QChar(8) || key == QChar(9);
}

// Whether the last field of `format` is of tenths, one digit: a hand-timed format.
bool tenthsLast(const QString& format)
{
    return format.size() >= 2 && format.at(format.size() - 2) == u'.';
}

shell::FilledText formatRefusal(const QString& text, const QString& format)
{
    return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2"),
                             {text, format});
}

shell::FilledText lackingWords(const QString& text, const QString& format)
{
    return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2: escriba "
                                            "todos sus campos y también los ceros"),
                             {text, format});
}

// The text to type told: the same keys after a zero.
shell::FilledText leadingZeroRefusal(const QString& text, const QString& format,
                                     const QString& withZero)
{
    return shell::FilledText(
        QStringLiteral(
            "La marca %1 no corresponde al formato %2: escriba %3 (con el cero inicial)"),
        {text, format, withZero});
}

} // namespace

bool digitsAndPoints(const QString& text)
{
    for (QChar c : text)
        if (!isDigit(c) && c != u'.')
            return false;
    return true;
}

CellKey bibKey(const QString& text, QChar key)
{
    if (alwaysPasses(key))
        return CellKey::Accepted;
    if (shell::Entrada_Numerica(key.unicode()) == 0 || text.size() >= kBibLength)
        return CellKey::Refused;
    return CellKey::Accepted;
}

CellKey markKey(const QString& text, int cursor, QChar key, const QString& markTemplate)
{
    if (alwaysPasses(key))
        return CellKey::Accepted;
    // The filter of the wind boxes lets the signs through; a mark has none ("+05" typed
    // into the mark cell of a jump meant its wind, and would store "+.05").
    if (shell::Entrada_Marca(key.unicode()) == 0 || key == u'+' || key == u'-')
        return CellKey::Refused;
    // Before any event has given the mark box a mask there is no template to follow.
    if (markTemplate.isEmpty())
        return CellKey::Accepted;
    if (text.size() >= markTemplate.size())
        return CellKey::Refused;
    // No more points than the template has: "9.9." would read as a much longer mark.
    if (key == u'.' && text.count(u'.') >= markTemplate.count(u'.'))
        return CellKey::Refused;
    if (isDigit(key) && cursor == text.size() && pointDue(text, markTemplate))
        return CellKey::PointThenAccepted;
    return CellKey::Accepted;
}

bool pointDue(QStringView text, QStringView format)
{
    const qsizetype length = text.size();
    if (length == 0 || length >= format.size() || format[length] != u'.')
        return false;
    return text.count(u'.') < format.first(length + 1).count(u'.');
}

QString typedMark(const QString& text, const QString& markTemplate)
{
    QString typed;
    for (QChar c : text) {
        if (alwaysPasses(c))
            continue; // typed into a cell, these would move or erase, not write
        switch (markKey(typed, static_cast<int>(typed.size()), c, markTemplate)) {
        case CellKey::Refused:
            break;
        case CellKey::PointThenAccepted:
            typed += u'.';
            typed += c;
            break;
        case CellKey::Accepted:
            typed += c;
            break;
        }
    }
    return typed;
}

bool acceptsBib(const QString& text)
{
    if (text.size() > kBibLength)
        return false;
    for (QChar c : text)
        if (!isDigit(c))
            return false;
    return true;
}

bool acceptsMark(const QString& text, const QString& markTemplate, const QString& eventName)
{
    return typedMark(text, markTemplate) == text &&
           platform::sixtiesFit(text, eventName, markTemplate);
}

std::optional<shell::FilledText> markRefusal(const QString& text, const QString& markTemplate,
                                             const QString& eventName)
{
    if (acceptsMark(text, markTemplate, eventName))
        return std::nullopt;
    return formatRefusal(text, markTemplate);
}

namespace {

// Whether the whole check of a typed mark takes `text`: a text a refusal proposes must be
// one that is not refused in turn.
bool typedCheckTakes(const QString& text, const QString& format, const QString& eventName)
{
    return !typedMarkRefusal(text, format, eventName);
}

// The notice of a time typed with every field whose hours or seconds are misplaced
// (platform::zeroHourMinutesPastTheHour, platform::secondsFieldShort): the words name the
// shape, with two examples rather than a text filled in, since keys 0 6 5 0 0 may mean
// 6:50 or 65 minutes; a two-field time ("45.3" in a "10 kms Marathon": 45:30 or 45:03)
// is asked for all its digits.
shell::FilledText misplacedFieldRefusal(const QString& text, const QString& format)
{
    if (format == u"9.99.99")
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2 "
                                                "(horas.minutos.segundos): escriba 0.06.30 para "
                                                "6:30 y 1.05.00 para 65 minutos"),
                                 {text, format});
    if (format == u"99.99.99")
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2 "
                                                "(horas.minutos.segundos): escriba 00.06.30 para "
                                                "6:30 y 01.05.00 para 65 minutos"),
                                 {text, format});
    if (format == u"9.99.99.99")
        return shell::FilledText(
            QStringLiteral("La marca %1 no corresponde al formato %2 "
                           "(horas.minutos.segundos.centésimas): escriba 0.07.20.15 para "
                           "7:20.15 y 1.05.00.00 para 65 minutos"),
            {text, format});
    if (format == u"9.99.99.9")
        return shell::FilledText(
            QStringLiteral("La marca %1 no corresponde al formato %2 "
                           "(horas.minutos.segundos.décimas): escriba 0.07.20.1 para 7:20.1 y "
                           "1.05.00.0 para 65 minutos"),
            {text, format});
    return lackingWords(text, format);
}

// A hand-timed 400 m's time refused for what it may be: its format has tenths, and a
// watch's hundredths are no hand time ("4.51.2" from keys 4 5 1 2 may be 45.12, 45.2 by
// hand, or 4:51.2): the words name the shape, never a time cut to its tenth.
shell::FilledText handTimedShapeRefusal(const QString& text, const QString& format)
{
    return shell::FilledText(
        QStringLiteral("La marca %1 no corresponde al formato %2 (minutos.segundos.décimas)"),
        {text, format});
}

// The notice of a 400 m's time of 4 minutes or more with a fraction of one digit
// (platform::fourHundredMinutesMisread). Electronically both readings the typing may
// have meant: the clock's ("0.45.12" for keys 4 5 1 2 meant for 45.12) and the minutes'
// ("4.51.20" for 4:51.2), each only where the whole check takes it; by hand the shape.
shell::FilledText fourHundredRefusal(const QString& text, const QString& format,
                                     const QString& eventName)
{
    if (tenthsLast(format))
        return handTimedShapeRefusal(text, format);
    QString digits = text;
    digits.remove(u'.');
    const QString clock = typedMark(u'0' + digits, format);
    const bool clockTaken =
        QString(clock).remove(u'.') == u'0' + digits && typedCheckTakes(clock, format, eventName);
    const QString minutes = text + u'0';
    const bool minutesTaken = typedCheckTakes(minutes, format, eventName);
    if (clockTaken && minutesTaken) {
        const qsizetype firstPoint = clock.indexOf(u'.');
        QString minutesShown = minutes.chopped(1);
        minutesShown[minutesShown.indexOf(u'.')] = u':';
        return shell::FilledText(
            QStringLiteral("La marca %1 no corresponde al formato %2: escriba %3 para %4 o %5 "
                           "para %6"),
            {text, format, clock, clock.mid(firstPoint + 1), minutes, minutesShown});
    }
    if (clockTaken)
        return leadingZeroRefusal(text, format, clock);
    return formatRefusal(text, format);
}

} // namespace

std::optional<shell::FilledText> shortFieldRefusal(const QString& text, const QString& format,
                                                   const QString& eventName)
{
    if (platform::shortInnerField(text, format))
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2: cada "
                                                "campo entre dos puntos lleva todas sus cifras"),
                                 {text, format});
    if (platform::zeroHourMinutesPastTheHour(text, eventName, format) ||
        platform::secondsFieldShort(text, eventName, format))
        return misplacedFieldRefusal(text, format);
    if (platform::fourHundredMinutesMisread(text, eventName))
        return fourHundredRefusal(text, format, eventName);
    // What the typing's points made of a hand-timed 400 m's "483" read off a watch.
    if (auto told = automaticPointRefusal(text, format, eventName))
        return told;
    return lackingFieldsRefusal(text, format, eventName);
}

std::optional<shell::FilledText> lackingFieldsRefusal(const QString& text, const QString& format,
                                                      const QString& eventName)
{
    if (!platform::timeLacksFields(text, eventName, format))
        return std::nullopt;
    return lackingWords(text, format);
}

std::optional<shell::FilledText> automaticPointRefusal(const QString& text, const QString& format,
                                                       const QString& eventName)
{
    if (text.isEmpty() || !digitsAndPoints(text))
        return std::nullopt;
    QString digits = text;
    digits.remove(u'.');
    // Every point the typing's own.
    if (typedMark(digits, format) != text)
        return std::nullopt;
    // A hand-timed 400 m typed off a watch: its keys 4 8 3 give "4.83", whose automatic
    // point made 83 seconds, though the mark reads 4.83 s from the right.
    const bool handTimedFourHundred = platform::isFourHundred(eventName) && tenthsLast(format);
    const QList<QStringView> fields = QStringView(text).split(u'.');
    const bool watchSeconds = handTimedFourHundred && fields.size() == 2 &&
                              format.count(u'.') == 2 && fields.last().toInt() >= 60;
    if (platform::sixtiesFit(text, eventName, format) && !watchSeconds)
        return std::nullopt;
    // Room for one digit more; in a hand-timed 400 m read off a watch of hundredths, the
    // last digit typed is the watch's hundredth: "4.83.0" is 48.30 on the watch, 48.3 by
    // hand, but "4.83.1" would be 48.4, which is no text the keys gave.
    if (digits.size() >= format.size() - format.count(u'.')) {
        if (!handTimedFourHundred)
            return std::nullopt;
        if (!digits.endsWith(u'0'))
            return handTimedShapeRefusal(text, format);
        digits.chop(1);
    }
    const QString withZero = typedMark(u'0' + digits, format);
    if (!typedCheckTakes(withZero, format, eventName))
        return std::nullopt;
    return leadingZeroRefusal(text, format, withZero);
}

std::optional<shell::FilledText> typedMarkRefusal(const QString& text, const QString& markTemplate,
                                                  const QString& eventName)
{
    if (auto refusal = markRefusal(text, markTemplate, eventName))
        return automaticPointRefusal(text, markTemplate, eventName).value_or(*refusal);
    return shortFieldRefusal(text, markTemplate, eventName);
}

} // namespace entries
