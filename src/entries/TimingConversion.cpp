#include "entries/TimingConversion.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "platform/text/NamePattern.h"

#include <QStringList>

namespace entries {

using platform::matchesAnyName;
using platform::nameMatches;
namespace {

// Allowance in hundredths of a second toward electronic timing; 0 when none.
int allowanceTowardElectronic(const QString& name)
{
    if (matchesAnyName(name, {"100", "*-100", "80", "150", "200", "*-200", "300", "*-300",
                              "100 C/V", "*-100 C/V", "110 C/V", "*-110 C/V"}))
        return 24;
    if (matchesAnyName(name, {"400 C/V", "*-400 C/V", "*-400", "*400"}))
        return 14;
    return 0;
}

// Allowance toward hand timing: "300" loses less than it gains the other way.
int allowanceTowardManual(const QString& name)
{
    if (matchesAnyName(name, {"100", "*-100", "80", "150", "200", "*-200", "100 C/V", "*-100 C/V",
                              "110 C/V", "*-110 C/V"}))
        return 24;
    if (matchesAnyName(name, {"300", "*-300", "400 C/V", "*-400 C/V", "*-400", "*400"}))
        return 14;
    return 0;
}

QString trimBlanks(const QString& text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number at the start of the mark, exactly, in hundredths: an optional sign,
// digits, a point and up to two further digits; reading stops at the first character
// that cannot continue the number. Only the digits the two shapes hold matter.
int hundredths(const QString& mark)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < mark.size() && (mark[i] == u'+' || mark[i] == u'-'))
        negative = mark[i++] == u'-';
    int value = 0;
    while (i < mark.size() && isDigit(mark[i]))
        value = value * 10 + (mark[i++].unicode() - u'0');
    value *= 100;
    if (i < mark.size() && mark[i] == u'.') {
        ++i;
        int scale = 10;
        while (i < mark.size() && isDigit(mark[i]) && scale > 0) {
            value += (mark[i++].unicode() - u'0') * scale;
            scale /= 10;
        }
    }
    return negative ? -value : value;
}

QString twoDigitSeconds(int hundredths)
{
    return QString::number(hundredths / 100).rightJustified(2, u'0');
}

// Whether `mark` holds the fields of the box text `shape` ("9.99.99") matched from the right,
// as every mark is read: a last field as wide as the shape's (its hundredths), the fields
// between two points as wide as the shape's there, and a first field of one digit or more
// but no wider than the shape's field it lands on ("8.45.32" and "08.45.32" under
// "99.99.99", "40.30.15" under "9.99.99.99"). Digits only.
bool hasFieldsOf(const QString& mark, const QString& shape)
{
    const QStringList fields = mark.split(u'.');
    const QStringList shapeFields = shape.split(u'.');
    if (fields.size() < 2 || fields.size() > shapeFields.size())
        return false;
    const qsizetype shift = shapeFields.size() - fields.size();
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        const qsizetype width = shapeFields.at(i + shift).size();
        if (i == 0 ? field.isEmpty() || field.size() > width : field.size() != width)
            return false;
        for (QChar c : field)
            if (!isDigit(c))
                return false;
    }
    return true;
}

} // namespace

std::optional<MaskedMark> Rut_Conv_Marca(const QString& eventName, const QString& timing,
                                         const QString& mark)
{
    const QString trimmed = trimBlanks(mark);
    const bool tenthsShape = nameMatches(u"??.?", trimmed);
    const bool hundredthsShape = nameMatches(u"??.??", trimmed);

    if (timing == QLatin1String("Electronico") && tenthsShape) {
        const int allowance = allowanceTowardElectronic(eventName);
        if (allowance == 0)
            return std::nullopt;
        const int value = hundredths(trimmed) + allowance;
        if (value < 0 || value >= 100 * 100)
            return std::nullopt;
        return MaskedMark{QStringLiteral("##.##"),
                          twoDigitSeconds(value) + u'.' +
                              QString::number(value % 100).rightJustified(2, u'0')};
    }
    if (timing == QLatin1String("Manual") && hundredthsShape) {
        const int allowance = allowanceTowardManual(eventName);
        if (allowance == 0)
            return std::nullopt;
        const int value = hundredths(trimmed) - allowance;
        if (value < 0 || value >= 100 * 100)
            return std::nullopt;
        return MaskedMark{QStringLiteral("##.#"),
                          twoDigitSeconds(value) + u'.' + QString::number(value % 100 / 10)};
    }
    return std::nullopt;
}

std::optional<MaskedMark> seedInTenths(const QString& eventName, const QString& timing,
                                       const QString& mark)
{
    if (timing != QLatin1String("Manual") || Rut_Conv_Marca(eventName, timing, mark) ||
        platform::markDirection(eventName) != platform::MarkDirection::LowerIsBetter ||
        platform::wholeSecondTimes(eventName))
        return std::nullopt;
    const auto electronic = platform::seedBoxFormat(eventName, QStringLiteral("Electronico"));
    const auto manual = platform::seedBoxFormat(eventName, timing);
    // The hand-timed shape is the electronic one short of its last digit: the hundredths.
    if (!electronic || !manual || electronic->text.isEmpty() ||
        manual->text != electronic->text.chopped(1) || !hasFieldsOf(mark, electronic->text) ||
        platform::timeLacksFields(mark, eventName, electronic->text))
        return std::nullopt;
    return MaskedMark{manual->mask, mark.chopped(1)};
}

} // namespace entries
