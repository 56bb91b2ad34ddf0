#include "combined/MarkReading.h"

#include "entries/MarkValue.h"
#include "platform/text/Jet.h"
#include "platform/text/NamePattern.h"

#include <cmath>

namespace combined {

namespace {

bool electronic(const QString& timing)
{
    return platform::nameMatches(u"Electronic*", timing);
}

// The first character of a mark compared with 0 as a number. A character that is not a
// digit cannot be compared, which counts as the test holding.
bool firstCharacterIsZero(const QString& mark)
{
    const QChar first = mark.isEmpty() ? QChar() : mark.front();
    if (first < u'0' || first > u'9')
        return true;
    return first == u'0';
}

} // namespace

QString numberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e')) {
        // Very small or large values: write them out in full, as the old format did.
        text = QString::number(value, 'f', 15);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.'))
                text.chop(1);
        }
    }
    return text;
}

double wholePart(double value)
{
    return std::floor(value);
}

double minutesAndSeconds(const QString& mark, const QString& timing, double handSeconds)
{
    const std::optional<double> seconds = entries::markValue(mark);
    if (!seconds)
        return 0;
    return electronic(timing) ? *seconds : *seconds + handSeconds;
}

double clockSeconds(const QString& mark, const QString& timing, double handSeconds)
{
    const double value = platform::jetVal(mark);
    const double minutes = wholePart(value);
    // The two decimals are the seconds: .45 is 45 s, .5 is 50 s, .07 is 7 s.
    const double seconds = std::round((value - minutes) * 100);
    return minutes * 60 + seconds + (timing == kManual ? handSeconds : 0);
}

QString tenthsAfterOffset(const QString& mark, const QString& timing, double offset)
{
    const bool cut = timing == kElectronico;
    const double value = platform::jetVal(mark) - (cut ? offset : 0);
    QString text = numberText(value);
    if (text.size() <= 2)
        text += QStringLiteral(".0");
    if (cut) {
        if (value < 10 && text.size() == 4)
            text = text.left(3);
        else if (value > 10 && text.size() == 5)
            text = text.left(4);
    }
    return text;
}

QString youthGamesTenths(const QString& mark)
{
    const double value = platform::jetVal(mark);
    QString text = numberText(value);
    if (text.size() == 4 && value < 10)
        text = text.left(3);
    if (text.size() == 2)
        text += QStringLiteral(".0");
    if (text.size() == 5)
        text = text.left(4);
    return text;
}

QString withoutLeadingZero(const QString& mark)
{
    return firstCharacterIsZero(mark) ? mark.mid(1, 10) : mark;
}

QString commaAndLeadingZero(const QString& mark)
{
    const QString text = QString(mark).replace(u',', u'.');
    return text.startsWith(u'0') ? text.right(4) : text;
}

QString cutToSixCharacters(const QString& mark)
{
    return mark.size() == 7 ? mark.left(6).replace(u',', u'.') : mark;
}

QString youthSixtyText(const QString& mark, const QString& timing, double electronicOffset)
{
    const double value = platform::jetVal(mark);
    if (timing == kManual)
        return numberText(value);
    return numberText(value - electronicOffset).left(4);
}

} // namespace combined
