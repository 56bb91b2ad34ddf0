#include "entries/GridCellInput.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "platform/text/TimesPastTheTop.h"
#include "shell/InputFilters.h"
#include "shell/NamedMenuItems.h"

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

// A key typed past a full text of `longest` characters: at its end, one character more is
// taken, which no mark of the format is, so that the commit refuses the text naming the
// shape rather than store it short of the key; past that, or inside the text, nothing.
CellKey pastFullTextKey(const QString& text, int cursor, qsizetype longest)
{
    return cursor == text.size() && text.size() == longest ? CellKey::Accepted
                                                            : CellKey::Refused;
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

// The notice of a time typed with every field whose hours or seconds are misplaced
// (platform::zeroHourMinutesPastTheHour, platform::secondsNotTwoDigits), or of no time of a
// race whose times pass the top of its format (platform::typedTime): the words name the
// shape, with examples rather than a text filled in, since keys 0 6 5 0 0 may mean 6:50 or
// 65 minutes and "45.3" in a "10 kms Marathon" 45:30 or 45:03. The two-field formats and
// "9.99.99" reach this only in the races read in whole seconds, which all pass their top:
// the words say how to type a time past it, and every example is taken typed back.
shell::FilledText misplacedFieldRefusal(const QString& text, const QString& format)
{
    if (format == u"99.99")
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2 "
                                                "(minutos.segundos; hasta %3): escriba 45.30 "
                                                "para 45:30 y 105.10 o 1.45.10 para 1:45:10"),
                                 {text, format, platform::topOfFormat(format)});
    if (format == u"9.99")
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2 "
                                                "(minutos.segundos; hasta %3): escriba 6.35 para "
                                                "6:35 y 10.05 para 10:05"),
                                 {text, format, platform::topOfFormat(format)});
    if (format == u"9.99.99")
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2 "
                                                "(horas.minutos.segundos; hasta %3): escriba "
                                                "0.06.30 para 6:30; 1.05.00 para 65 minutos y "
                                                "10.30.00 para 10:30:00"),
                                 {text, format, platform::topOfFormat(format)});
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

shell::FilledText innerFieldRefusal(const QString& text, const QString& format)
{
    return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2: cada "
                                            "campo entre dos puntos lleva todas sus cifras"),
                             {text, format});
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
        return pastFullTextKey(text, cursor, markTemplate.size());
    // No more points than the template has: "9.9." would read as a much longer mark.
    if (key == u'.' && text.count(u'.') >= markTemplate.count(u'.'))
        return CellKey::Refused;
    if (isDigit(key) && cursor == text.size() && pointDue(text, markTemplate))
        return CellKey::PointThenAccepted;
    return CellKey::Accepted;
}

KeyOutcome markKey(const QString& text, int cursor, QChar key, const QString& markTemplate,
                   const QString& eventName, bool pointTyped)
{
    if (const std::optional<QString> format = platform::pastTheTopFormat(eventName))
        return pastTheTopKey(text, cursor, key, *format, pointTyped);
    return markKey(text, cursor, key, markTemplate);
}

KeyOutcome pastTheTopKey(const QString& text, int cursor, QChar key, const QString& format,
                         bool pointTyped)
{
    if (alwaysPasses(key))
        return CellKey::Accepted;
    if (key != u'.' && !isDigit(key))
        return CellKey::Refused;
    if (text.size() >= platform::kPastTheTopLength)
        return pastFullTextKey(text, cursor, platform::kPastTheTopLength);
    if (cursor != text.size())
        return CellKey::Accepted;
    QString digits = text;
    digits.remove(u'.');
    const bool laid = !pointTyped && text == platform::laidKeys(digits, format);
    const qsizetype points = text.count(u'.');
    const qsizetype places = format.size() - format.count(u'.');
    if (isDigit(key)) {
        if (laid)
            return KeyOutcome::relaid(platform::laidKeys(digits + key, format));
        // Points of the secretary's own: hours and minutes take two digits each.
        const qsizetype lastField = text.size() - text.lastIndexOf(u'.') - 1;
        return points == 1 && lastField >= 2 ? CellKey::PointThenAccepted : CellKey::Accepted;
    }
    if (!laid || digits.isEmpty() || points >= 2 || digits.size() >= places)
        return CellKey::Accepted;
    // Where the typing would lay the next point, this is that point; anywhere else it moves
    // it: every key so far is the first field.
    if (platform::laidKeys(digits + u'0', format).startsWith(text + u'.'))
        return CellKey::Accepted;
    return KeyOutcome::relaid(digits + u'.');
}

KeyOutcome maskedMarkKey(const QString& shown, int cursor, QChar key, const QString& mask)
{
    if ((!isDigit(key) && key != u'.') || mask.isEmpty() || cursor < 0 || cursor > shown.size())
        return CellKey::Accepted; // the mask's own: it drops what it does not hold
    // Keys typed among those already there go where the mask puts them.
    for (QChar c : QStringView(shown).mid(cursor))
        if (isDigit(c))
            return CellKey::Accepted;
    // A place, or a point, of the mask still ahead takes the key; a point right after the
    // mask's own, which the mask passed by itself, is that point.
    if (QStringView(mask).mid(cursor).contains(isDigit(key) ? u'#' : u'.') ||
        (key == u'.' && cursor > 0 && mask.at(cursor - 1) == u'.'))
        return CellKey::Accepted;
    QString held;
    for (QChar c : QStringView(shown).first(cursor))
        if (isDigit(c) || c == u'.')
            held += c;
    return KeyOutcome::relaid(held + key);
}

bool pointDue(QStringView text, QStringView format)
{
    const qsizetype length = text.size();
    if (length == 0 || length >= format.size() || format[length] != u'.')
        return false;
    return text.count(u'.') < format.first(length + 1).count(u'.');
}

QString typedMark(const QString& text, const QString& markTemplate, const QString& eventName)
{
    // The event's rule (markKey with `eventName`), looked up once for the whole text.
    const std::optional<QString> pastTheTop = platform::pastTheTopFormat(eventName);
    QString typed;
    bool pointTyped = false;
    for (QChar c : text) {
        if (alwaysPasses(c))
            continue; // typed into a cell, these would move or erase, not write
        const int cursor = static_cast<int>(typed.size());
        const KeyOutcome outcome = pastTheTop
                                       ? pastTheTopKey(typed, cursor, c, *pastTheTop, pointTyped)
                                       : KeyOutcome(markKey(typed, cursor, c, markTemplate));
        pointTyped = pointTyped || (c == u'.' && outcome.kind != CellKey::Refused);
        switch (outcome.kind) {
        case CellKey::Refused:
            break;
        case CellKey::PointThenAccepted:
            typed += u'.';
            typed += c;
            break;
        case CellKey::Accepted:
            typed += c;
            break;
        case CellKey::Relaid:
            typed = outcome.text;
            break;
        }
    }
    return typed;
}

QString storedTypedMark(const QString& text, const QString& eventName)
{
    if (const auto typed = platform::typedTimeOf(text, eventName);
        typed && typed->shape == platform::TypedTimeShape::PastTheTop)
        return typed->stored;
    return platform::withoutClosingPoint(text);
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
    // The format's own places: a time past the top of a race read in whole seconds, which
    // no place of the format holds, is judged by its fields (typedMarkRefusal).
    if (!markTemplate.isEmpty() && text.size() > markTemplate.size())
        return false; // a key typed past a full cell
    return typedMark(text, markTemplate) == text &&
           platform::sixtiesFit(text, eventName, markTemplate);
}

std::optional<shell::FilledText> markRefusal(const QString& text, const QString& markTemplate,
                                             const QString& eventName)
{
    if (acceptsMark(text, markTemplate, eventName))
        return std::nullopt;
    // Where a time may pass the format's top, the words say how to type one.
    if (const std::optional<QString> format = platform::pastTheTopFormat(eventName))
        return misplacedFieldRefusal(text, *format);
    return formatRefusal(text, markTemplate);
}

namespace {

// Whether the whole check of a typed mark takes `text`, typed with its points or by its keys
// alone (`points`): a text a refusal proposes must be one that is not refused in turn, typed
// as the refusal's words say.
bool typedCheckTakes(const QString& text, const QString& format, const QString& eventName,
                     Points points = Points::Typed)
{
    return !typedMarkRefusal(text, format, eventName, points);
}

// A time whose fields are misplaced, told the text to type where it left out a first zero
// ("05.80.9" from keys 0 5 8 0 9 in "Ruta 10K" is "00.58.09"), else the shape.
shell::FilledText misplacedRefusal(const QString& text, const QString& format,
                                   const QString& eventName)
{
    return automaticPointRefusal(text, format, eventName)
        .value_or(misplacedFieldRefusal(text, format));
}

// The judgement of a time typed in a race whose times pass the top of its format: nothing
// where it is judged as in any other event, else its refusal or none.
std::optional<std::optional<shell::FilledText>> pastTheTopRefusal(const QString& text,
                                                                  const QString& eventName)
{
    const std::optional<QString> format = platform::pastTheTopFormat(eventName);
    if (!format)
        return std::nullopt;
    switch (platform::typedTime(text, *format).shape) {
    case platform::TypedTimeShape::AsAnyEvent:
        return std::nullopt;
    case platform::TypedTimeShape::PastTheTop:
        return std::optional<shell::FilledText>();
    case platform::TypedTimeShape::Misshapen:
        // Keys typed without a time's first zero are told that text ("4.83.1" is 0.48.31).
        return misplacedRefusal(text, *format, eventName);
    case platform::TypedTimeShape::ShortInnerField:
        return innerFieldRefusal(text, *format);
    }
    return std::nullopt;
}

// A hand-timed 400 m's time refused for what it may be: its format has tenths, and a
// watch's hundredths are no hand time ("4.51.2" from keys 4 5 1 2 may be 45.12, 45.2 by
// hand, or 4:51.2). The words name both shapes with a fixed example, never a time worked out
// of the keys (which would cut a watch's hundredth or drop a digit typed): a time under a
// minute is typed with its zero, "0.40.5"; one of four minutes or more, which this format
// cannot take typed, comes from a workbook or the photo-finish file, each named by its menu
// item as the menu shows it.
shell::FilledText handTimedShapeRefusal(const QString& text, const QString& format)
{
    using shell::MenuItem;
    return shell::FilledText(
        QStringLiteral("La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): "
                       "escriba 0.40.5 para 40.5; un tiempo de cuatro minutos o más se recibe "
                       "de un libro («%3» o «%4») o del archivo de la foto final («%5»)"),
        {text, format, shell::shownMenuItem(MenuItem::ReceiveEntries),
         shell::shownMenuItem(MenuItem::ReceiveResults),
         shell::shownMenuItem(MenuItem::ReceivePhotoFinish)});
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

// The words naming the shape of a format whose fields no other notice names, with an
// example to type, each a text the typing takes in every event of that format: the track
// races' times and the field events' marks.
struct ShapeWords {
    const char* format;
    platform::MarkDirection direction; // the events whose marks the fields are
    const char* words;
};

const ShapeWords kShapeWords[] = {
    {"99.99", platform::MarkDirection::LowerIsBetter,
     "La marca %1 no corresponde al formato %2 (segundos.centésimas): escriba 10.52 para 10.52 "
     "segundos"},
    {"99.9", platform::MarkDirection::LowerIsBetter,
     "La marca %1 no corresponde al formato %2 (segundos.décimas): escriba 10.5 para 10.5 "
     "segundos"},
    {"9.99.99", platform::MarkDirection::LowerIsBetter,
     "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba 0.45.12 "
     "para 45.12 y 3.45.12 para 3:45.12"},
    {"9.99.9", platform::MarkDirection::LowerIsBetter,
     "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba 0.45.1 para "
     "45.1 y 3.45.1 para 3:45.1"},
    {"99.99.99", platform::MarkDirection::LowerIsBetter,
     "La marca %1 no corresponde al formato %2 (minutos.segundos.centésimas): escriba 08.45.32 "
     "para 8:45.32"},
    {"99.99.9", platform::MarkDirection::LowerIsBetter,
     "La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): escriba 08.45.3 para "
     "8:45.3"},
    {"0.00", platform::MarkDirection::HigherIsBetter,
     "La marca %1 no corresponde al formato %2 (metros.centímetros): escriba 7.45 para 7 metros "
     "45 centímetros"},
    {"00.00", platform::MarkDirection::HigherIsBetter,
     "La marca %1 no corresponde al formato %2 (metros.centímetros): escriba 15.30 para 15 "
     "metros 30 centímetros"},
    {"0000", platform::MarkDirection::HigherIsBetter,
     "La marca %1 no corresponde al formato %2 (puntos): escriba 7250 para 7250 puntos"},
    {"9999", platform::MarkDirection::HigherIsBetter,
     "La marca %1 no corresponde al formato %2 (puntos): escriba 7250 para 7250 puntos"},
    {"99.999", platform::MarkDirection::HigherIsBetter,
     "La marca %1 no corresponde al formato %2 (kilómetros.metros): escriba 18.250 para 18 "
     "kilómetros 250 metros"},
};

// "08.45.32" as the clock shows it: "8:45.32".
QString clockShown(const QString& text)
{
    QString shown = text;
    shown[shown.indexOf(u'.')] = u':';
    return shown.startsWith(u'0') && shown.at(1) != u':' ? shown.mid(1) : shown;
}

// A time of minutes, seconds and a fraction keyed digit by digit (`keys`) in the shape of
// `format` ("9.99.9" to "99.99.99"): as many keys as the format's places, or one more, a
// thousandth (by hand a watch's hundredth), which rounds the time up to the format's last
// place as times are read (keys 3 4 5 1 2 by hand are 3:45.12 on the watch, "3.45.2"; 3 5 9
// 9 6 are "4.00.0"). Nothing where its seconds are 60 or more, nor where the rounding
// carries the minutes past the format's field (9:59.96 is 10:00.0, no time of "9.99.9").
std::optional<QString> readUp(const QString& keys, const QString& format)
{
    const qsizetype minutePlaces = format.indexOf(u'.');
    const qsizetype places = format.size() - format.count(u'.');
    if (keys.size() < places || keys.size() > places + 1)
        return std::nullopt;
    const int seconds = QStringView(keys).mid(minutePlaces, 2).toInt();
    if (seconds >= 60)
        return std::nullopt;
    const qsizetype fractionPlaces = places - minutePlaces - 2;
    const int perSecond = fractionPlaces == 1 ? 10 : 100;
    int units = (QStringView(keys).first(minutePlaces).toInt() * 60 + seconds) * perSecond +
                QStringView(keys).mid(minutePlaces + 2, fractionPlaces).toInt();
    if (keys.size() > places && keys.back() != u'0')
        ++units;
    const auto field = [](int value, qsizetype width) {
        return QString::number(value).rightJustified(width, u'0');
    };
    const int whole = units / perSecond;
    if (QString::number(whole / 60).size() > minutePlaces)
        return std::nullopt;
    return field(whole / 60, minutePlaces) + u'.' + field(whole % 60, 2) + u'.' +
           field(units % perSecond, fractionPlaces);
}

// The clock's reading of a two-digit-minutes race's keys (format "99.99.99", by hand
// "99.99.9"): the same keys after a zero, in the format's shape, read up (readUp): keys 8 4
// 5 3 2 by hand are 8:45.32 on the watch, "08.45.4". Nothing where its seconds are 60 or more
// ("08.65.32": keys 8 6 5 3 2 can only be minutes).
std::optional<QString> clockReading(const QString& digits, const QString& format)
{
    return readUp(u'0' + digits, format);
}

// A full cell of one digit of minutes ("9.99.9", "9.99.99") and a digit typed past it: a
// watch's hundredth keyed as the watch shows it where the cell holds tenths ("3.45.12" in a
// hand-timed 1500 m, 3:45.12, which is 3:45.2 by hand), a thousandth where it holds
// hundredths. The words name that cell read up, as the two-digit cells name theirs, where the
// whole check takes it for the event (none without one); the shape's examples would give the
// watch cut short ("3.45.1"). Keys led by a zero are no such time: "0.34.512" in a 1500 m is
// 3:45.12 typed with a zero too many, told the shape.
std::optional<shell::FilledText> readUpRefusal(const QString& text, const QString& format,
                                               const QString& eventName)
{
    if ((format != u"9.99.9" && format != u"9.99.99") || eventName.isEmpty() || text.isEmpty() ||
        !isDigit(text.back()) || text.startsWith(u'0'))
        return std::nullopt;
    QString keys = text;
    keys.remove(u'.');
    // Every point where the typing lays it: "3.4.512" is no watch's time.
    if (typedMark(keys.chopped(1), format) != text.chopped(1))
        return std::nullopt;
    const std::optional<QString> reading = readUp(keys, format);
    if (!reading || !typedCheckTakes(*reading, format, eventName))
        return std::nullopt;
    return shell::FilledText(
        tenthsLast(format) ? QStringLiteral("La marca %1 no corresponde al formato %2 "
                                            "(minutos.segundos.décimas): escriba %3 para %4")
                           : QStringLiteral("La marca %1 no corresponde al formato %2 "
                                            "(minutos.segundos.centésimas): escriba %3 para %4"),
        {text, format, *reading, clockShown(*reading)});
}

// A shape's words: the misplaced fields' of the races read in whole seconds, which name
// their hours, and of the walks; the hand-timed 400 m's both shapes; a format of the table
// above; any other the format alone.
shell::FilledText shapeRefusal(const QString& text, const QString& format,
                               const QString& eventName)
{
    if (const std::optional<QString> pastTheTop = platform::pastTheTopFormat(eventName))
        return misplacedFieldRefusal(text, *pastTheTop);
    if (format.count(u'.') == 3 ||
        (format == u"99.99.99" && platform::wholeSecondTimes(eventName)))
        return misplacedFieldRefusal(text, format);
    if (platform::isFourHundred(eventName) && tenthsLast(format))
        return handTimedShapeRefusal(text, format);
    const platform::MarkDirection direction = platform::markDirection(eventName);
    if (direction == platform::MarkDirection::LowerIsBetter)
        if (auto readUp = readUpRefusal(text, format, eventName))
            return *readUp;
    for (const ShapeWords& shape : kShapeWords)
        if (format == QLatin1String(shape.format) && direction == shape.direction)
            return shell::FilledText(QString::fromUtf8(shape.words), {text, format});
    return formatRefusal(text, format);
}

// One reading of a two-digit-minutes race's keys, told typed with its points.
shell::FilledText withPointsRefusal(const QString& text, const QString& format,
                                    const QString& reading)
{
    return shell::FilledText(
        tenthsLast(format) ? QStringLiteral("La marca %1 no corresponde al formato %2 "
                                            "(minutos.segundos.décimas): escriba %3 para %4 (con "
                                            "sus puntos)")
                           : QStringLiteral("La marca %1 no corresponde al formato %2 "
                                            "(minutos.segundos.centésimas): escriba %3 para %4 "
                                            "(con sus puntos)"),
        {text, format, reading, clockShown(reading)});
}

// An electronic 400 m keyed off the photo-finish program's thousandths, every key where the
// typing lays it: keys 4 8 3 1 2 (48.312) give "4.83.12", 83 seconds. The same keys after a
// zero are one past the cell, a thousandth, read up to the hundredth as a digit past a full
// cell is and as the photo-finish import rounds its times (readUp: "0.48.32"), told where the
// whole check takes it; with its points where the rounding carried it to a minute ("1.00.00"
// for 59.996), as the clock's reading of the races of two-digit minutes is.
std::optional<shell::FilledText> photoFinishFourHundredRefusal(const QString& text,
                                                               const QString& format,
                                                               const QString& eventName,
                                                               const QString& digits)
{
    const std::optional<QString> reading = readUp(u'0' + digits, format);
    if (!reading || !typedCheckTakes(*reading, format, eventName,
                                     reading->startsWith(u'0') ? Points::Laid : Points::Typed))
        return std::nullopt;
    return reading->startsWith(u'0') ? leadingZeroRefusal(text, format, *reading)
                                     : withPointsRefusal(text, format, *reading);
}

} // namespace

std::optional<shell::FilledText> overfullRefusal(const QString& text, const QString& format,
                                                 const QString& eventName)
{
    // A full text the typing lays, and the key past it.
    const QString full = text.chopped(text.isEmpty() ? 0 : 1);
    if (format.isEmpty() || text.size() != format.size() + 1 || !digitsAndPoints(text) ||
        typedMark(full, format) != full)
        return std::nullopt;
    return shapeRefusal(text, format, eventName);
}

std::optional<shell::FilledText> zeroLeftOutRefusal(const QString& text, const QString& format,
                                                    const QString& eventName, Points points)
{
    if (points != Points::Laid || (format != u"99.99.99" && format != u"99.99.9") ||
        !platform::clockTimesUnderTenMinutes(eventName) || !digitsAndPoints(text))
        return std::nullopt;
    QString digits = text;
    digits.remove(u'.');
    // Keys filling the format, or one short of it, not led by a zero, every point where the
    // typing laid it (a mask's closing point included: the seed box shows keys 8 4 5 3 by
    // hand as "84.53."): the clock's 8:45.32 typed as it shows it, or minutes.
    const qsizetype places = format.size() - format.count(u'.');
    const bool full = digits.size() == places;
    const QString laid = typedMark(digits, format);
    if ((!full && digits.size() != places - 1) || digits.startsWith(u'0') ||
        (text != laid && (full || text != laid + u'.')))
        return std::nullopt;
    // The clock's reading, the same keys after the zero, and the minutes' reading, the keys
    // as typed (one short: filled with a last zero, "84.53.20"), each told only where the
    // whole check takes it typed back as the words say: the clock's by its keys (with its
    // points where reading it up carried it to ten minutes, "10.00.0" from a watch's 9:59.95,
    // no zero to type), the minutes' with its points where they are told so.
    std::optional<QString> clock = clockReading(digits, format);
    const bool clockLedByZero = clock && clock->startsWith(u'0');
    if (clock && !typedCheckTakes(*clock, format, eventName,
                                  clockLedByZero ? Points::Laid : Points::Typed))
        clock.reset();
    const QString minutes = full ? text : typedMark(digits + u'0', format);
    const bool minutesTaken = typedCheckTakes(minutes, format, eventName);
    // Where the minutes' reading is no time ("84.76.5" by hand, a watch's 8:47.65, whose
    // clock's reading is "08.47.7"), the clock's alone, wherever it is a time: full or one
    // short, whatever minutes the keys lay.
    if (!minutesTaken) {
        if (!clock)
            return std::nullopt; // neither is a time: the checks of the text as it stands
        return clockLedByZero ? leadingZeroRefusal(text, format, *clock)
                              : withPointsRefusal(text, format, *clock);
    }
    // Keys laid to half an hour or more in such a race are far likelier the clock's time than
    // the minutes, and to ten minutes or more in a relay that never lasts ten
    // (platform::relayUnderTenMinutes): the keys are refused, one short or filling the format,
    // the minutes' reading told typed with its points, which is how a real time of those
    // minutes is taken. Both readings told are the clock's with its zero: a clock's reading
    // carried up a minute leaves the minutes' seconds of 99.
    const int bound = platform::relayUnderTenMinutes(eventName) ? 10 : 30;
    if (QStringView(digits).first(2).toInt() >= bound) {
        if (!clock)
            return withPointsRefusal(text, format, minutes);
        return shell::FilledText(
            tenthsLast(format)
                ? QStringLiteral("La marca %1 no corresponde al formato %2 "
                                 "(minutos.segundos.décimas): escriba %3 para %4 (con el "
                                 "cero inicial) o %5 para %6 (con sus puntos)")
                : QStringLiteral("La marca %1 no corresponde al formato %2 "
                                 "(minutos.segundos.centésimas): escriba %3 para %4 (con el "
                                 "cero inicial) o %5 para %6 (con sus puntos)"),
            {text, format, *clock, clockShown(*clock), minutes, clockShown(minutes)});
    }
    // Under that bound, a full cell is the time it says; keys one short are told both times
    // where both are ("10.12.40" for keys 1 0 1 2 4 in a 3000 m), else the checks that judge
    // them as they stand ("26.53.2": 2:65.32 is no time).
    if (full || !clock)
        return std::nullopt;
    return shell::FilledText(
        tenthsLast(format)
            ? QStringLiteral("La marca %1 no corresponde al formato %2 (minutos.segundos.décimas): "
                             "escriba %3 para %4 (con el cero inicial) o %5 para %6")
            : QStringLiteral("La marca %1 no corresponde al formato %2 "
                             "(minutos.segundos.centésimas): escriba %3 para %4 (con el cero "
                             "inicial) o %5 para %6"),
        {text, format, *clock, clockShown(*clock), minutes, clockShown(minutes)});
}

std::optional<shell::FilledText> workbookMarkRefusal(const QString& text,
                                                     const QString& markTemplate,
                                                     const QString& eventName)
{
    const auto refusal = markRefusal(text, markTemplate, eventName);
    // A workbook reads "1.45.10" in a two-field race as the photo-finish program writes it,
    // 1:45.10: the stored "105.10" alone is proposed for 1:45:10.
    if (refusal && platform::pastTheTopFormat(eventName) == u"99.99")
        return shell::FilledText(QStringLiteral("La marca %1 no corresponde al formato %2 "
                                                "(minutos.segundos; hasta %3): escriba 45.30 "
                                                "para 45:30 y 105.10 para 1:45:10"),
                                 {text, QStringLiteral("99.99"),
                                  platform::topOfFormat(QStringLiteral("99.99"))});
    return refusal;
}

std::optional<shell::FilledText> shortFieldRefusal(const QString& text, const QString& format,
                                                   const QString& eventName)
{
    if (auto judged = pastTheTopRefusal(text, eventName))
        return *judged;
    if (platform::shortInnerField(text, format))
        return innerFieldRefusal(text, format);
    if (platform::zeroHourMinutesPastTheHour(text, eventName, format) ||
        platform::secondsNotTwoDigits(text, eventName, format))
        return misplacedRefusal(text, format, eventName);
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
    const qsizetype places = format.size() - format.count(u'.');
    if (digits.size() >= places) {
        if (platform::isFourHundred(eventName) && !tenthsLast(format) && digits.size() == places)
            return photoFinishFourHundredRefusal(text, format, eventName, digits);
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
                                                  const QString& eventName, Points points)
{
    if (auto judged = pastTheTopRefusal(text, eventName))
        return *judged;
    if (auto overfull = overfullRefusal(text, markTemplate, eventName))
        return overfull;
    if (auto zeroLeftOut = zeroLeftOutRefusal(text, markTemplate, eventName, points))
        return zeroLeftOut;
    // Told what to type, not that the seconds of "1.05.355" pass 59.
    if (platform::secondsNotTwoDigits(text, eventName, markTemplate))
        return misplacedRefusal(text, markTemplate, eventName);
    if (auto refusal = markRefusal(text, markTemplate, eventName))
        return automaticPointRefusal(text, markTemplate, eventName).value_or(*refusal);
    return shortFieldRefusal(text, markTemplate, eventName);
}

} // namespace entries
