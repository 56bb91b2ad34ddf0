#include "photofinish/MarkNormalisation.h"

#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"

#include <QRegularExpression>
#include <QStringList>

namespace photofinish {

namespace {

// One digit of minutes, its seconds and decimals: "1.02.345" becomes "62.345".
QString inSeconds(const QString& mark)
{
    static const QRegularExpression minutes(QStringLiteral("^([12])\\.(\\d)"));
    const QRegularExpressionMatch m = minutes.match(mark);
    if (!m.hasMatch())
        return mark;
    const int seconds = 6 * m.captured(1).toInt() + m.captured(2).toInt();
    return QString::number(seconds) + mark.mid(3);
}

// Adds one to the last group of "h.mm.ss" style groups, carrying 60 into the group before.
// False, with the groups as they were, for a group too long to count.
bool carry(QStringList& groups)
{
    QStringList carried = groups;
    for (qsizetype i = carried.size() - 1; i >= 0; --i) {
        bool counted = false;
        const qlonglong value = carried[i].toLongLong(&counted) + 1;
        if (!counted)
            return false;
        const bool full = i > 0 && value == 60;
        carried[i] =
            QStringLiteral("%1").arg(full ? 0 : value, carried[i].size(), 10, QLatin1Char('0'));
        if (!full)
            break;
    }
    groups = carried;
    return true;
}

} // namespace

QString normalisedMark(const QString& mark, const QString& entryFormat, const QString& eventName)
{
    if (mark.trimmed().isEmpty() || mark.size() == entryFormat.size())
        return mark;
    // A whole-second time of the format's groups or fewer ends in its seconds: no fraction
    // to cut ("2.10.305" is 2 h 10 min 30.5 s in a marathon).
    if (platform::wholeSecondTimes(eventName) && mark.count(u'.') <= entryFormat.count(u'.'))
        return mark;
    const QString worked = platform::isFourHundred(eventName) ? inSeconds(mark) : mark;
    // Groups of digits, the last of three or four decimals.
    static const QRegularExpression shape(QStringLiteral("^(\\d+(?:\\.\\d+)*)\\.(\\d{3,4})$"));
    const QRegularExpressionMatch m = shape.match(worked);
    if (!m.hasMatch())
        return mark;
    const QString tail = m.captured(2);
    int hundredths = tail.left(2).toInt();
    if (tail.mid(2).toInt() > 0)
        ++hundredths;
    QStringList groups = m.captured(1).split(u'.');
    if (hundredths == 100) {
        if (!carry(groups))
            return mark;
        hundredths = 0;
    }
    return groups.join(u'.') + u'.' + QStringLiteral("%1").arg(hundredths, 2, 10, QLatin1Char('0'));
}

} // namespace photofinish
