#include "photofinish/ResultLine.h"

#include "entries/WithdrawingCodes.h"
#include "photofinish/MarkNormalisation.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/EventTypeNames.h"
#include "platform/text/Jet.h"
#include "platform/text/MarkValue.h"
#include "platform/text/NamePattern.h"
#include "results/Places.h"

#include <QRegularExpression>
#include <cmath>

namespace photofinish {
namespace {

using platform::nameMatches;

// A distance of the file. One of more digits than a double holds reads infinite and is no
// distance, as it is no mark for every reader of marks.
bool isNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    return number.match(text).hasMatch() && std::isfinite(text.toDouble());
}

// Fields of attempt i (1..6) and of its wind.
int attemptField(int i)
{
    return 6 + 2 * i;
}
int windField(int i)
{
    return 7 + 2 * i;
}

struct Best {
    QString mark;
    QString wind;
    QString bestOfThree;
    QString bestOfThreeWind;
};

// The best attempt: a number replaces a mark that is not one or a smaller one; an attempt
// the line does not have is passed over; equal distances keep the earlier attempt.
Best bestAttempt(const QStringList& fields)
{
    Best b{trimmedField(fields, attemptField(1)), trimmedField(fields, windField(1)), {}, {}};
    for (int i = 2; i <= 6; ++i) {
        if (fields.size() >= attemptField(i)) {
            const QString attempt = trimmedField(fields, attemptField(i));
            if (!isNumber(b.mark) ||
                (isNumber(attempt) && attempt.toDouble() > b.mark.toDouble())) {
                b.mark = attempt;
                b.wind = trimmedField(fields, windField(i));
            }
        }
        if (i == 3) {
            b.bestOfThree = b.mark.toUpper();
            b.bestOfThreeWind = b.wind.toUpper();
        }
    }
    return b;
}

void clearAttempts(StoredAttempts& s)
{
    s = StoredAttempts();
}

void throwOrJump(const QStringList& fields, bool withWinds, const QString& noMarkPlace,
                 LineValues& v)
{
    Best best = bestAttempt(fields);
    StoredAttempts s;
    QString remark;
    s.bestOfThree = best.bestOfThree;
    if (withWinds)
        s.bestOfThreeWind = best.bestOfThreeWind;
    if (s.bestOfThree == QLatin1String("F")) {
        s.bestOfThree = QStringLiteral("X");
        s.bestOfThreeWind.clear();
    }
    if (best.mark.toUpper() == QLatin1String("F")) {
        best.mark.clear();
        best.wind.clear();
    } else if (best.mark.toUpper() == QLatin1String("R")) {
        remark = QStringLiteral("R");
        best.mark.clear();
        best.wind.clear();
    }
    for (int i = 1; i <= 6; ++i) {
        QString attempt = trimmedField(fields, attemptField(i));
        QString wind = withWinds ? trimmedField(fields, windField(i)) : QString();
        const QString upper = attempt.toUpper();
        // A throw's "dns" counts in any capitals, a jump's only as "DNS".
        if (i == 1 && !withWinds && upper == QLatin1String("DNS"))
            attempt = upper;
        if (upper == QLatin1String("F") || upper == QLatin1String("R")) {
            attempt = upper == QLatin1String("F") ? QStringLiteral("X") : QStringLiteral("R");
            wind.clear();
        }
        s.attempts[i - 1] = attempt;
        s.winds[i - 1] = wind;
    }
    const bool didNotStart = s.attempts[0] == QLatin1String("DNS");
    const bool allFouls = std::all_of(s.attempts.begin(), s.attempts.end(),
                                      [](const QString& a) { return a == QLatin1String("X"); });
    if (didNotStart || allFouls) {
        clearAttempts(s);
        remark = didNotStart ? QStringLiteral("DNS") : QStringLiteral("NM");
        best.mark.clear();
        v.place = noMarkPlace;
    }
    v.mark = best.mark;
    if (withWinds)
        v.wind = best.wind;
    v.remark = remark;
    v.attempts = s;
}

void verticalJump(const QStringList& fields, const std::array<QString, kBarHeights>& heights,
                  const QString& noMarkPlace, LineValues& v)
{
    v.mark.clear();
    for (int n = 1; n <= kBarHeights; ++n) {
        const QString field = fieldAt(fields, 7 + n);
        std::array<QString, 3> tries{field.mid(0, 1), field.mid(1, 1), field.mid(2, 1)};
        if (n == 1 && tries[0] == QLatin1String("D")) {
            v.remark = QStringLiteral("DNS");
            v.place = noMarkPlace;
            v.tries.push_back({});
            return;
        }
        if (field.trimmed().contains(u'O'))
            v.mark = heights[n - 1];
        v.tries.push_back(tries);
    }
}

} // namespace

std::array<QString, kBarHeights> barHeights(const QStringList& header)
{
    std::array<QString, kBarHeights> heights;
    for (int n = 1; n <= kBarHeights; ++n)
        heights[n - 1] = trimmedField(header, 6 + n);
    return heights;
}

bool timedEvent(const ImportEvent& event)
{
    // Hour races are distances.
    return event.layout() == ResultLayout::Track &&
           platform::markDirection(event.name, event.type) ==
               platform::MarkDirection::LowerIsBetter;
}

bool courseTimes(const ImportEvent& event)
{
    if (!timedEvent(event))
        return false;
    return platform::wholeSecondTimes(event.name) || event.type == platform::tipo::kMarcha;
}

std::optional<QString> courseTime(const QString& field, const QString& entryFormat,
                                  bool wholeSeconds)
{
    static const QRegularExpression time(
        QStringLiteral("^(?:(?:([0-9]+):)?([0-9]+):)?([0-9]+)(?:\\.([0-9]+))?$"));
    const QRegularExpressionMatch m = time.match(field.trimmed());
    const QStringList formatGroups = entryFormat.split(u'.');
    const qsizetype wholeGroups = formatGroups.size() - (wholeSeconds ? 0 : 1);
    if (!m.hasMatch() || wholeGroups < 2 || wholeGroups > 3)
        return std::nullopt;
    // Counted as numbers of their own: long digit runs are no time.
    const auto number = [&m](int group) {
        return m.captured(group).isEmpty() ? 0 : m.captured(group).toLongLong();
    };
    const qlonglong hours = number(1), minutes = number(2), seconds = number(3);
    const bool hoursGiven = !m.captured(1).isEmpty(), minutesGiven = !m.captured(2).isEmpty();
    if (m.captured(3).size() > 6 || m.captured(2).size() > 6 || m.captured(1).size() > 6 ||
        (minutesGiven && seconds >= 60) || (hoursGiven && minutes >= 60))
        return std::nullopt;
    QList<qlonglong> groups;
    if (wholeGroups == 3)
        groups = {hours, minutes, seconds};
    else
        groups = {hours * 60 + minutes, seconds};
    QStringList texts;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const int width = i == 0 ? static_cast<int>(formatGroups.first().size()) : 2;
        texts << QStringLiteral("%1").arg(groups[i], width, 10, QLatin1Char('0'));
    }
    QString fraction = m.captured(4);
    if (fraction.isEmpty() && !wholeSeconds)
        fraction = QString(formatGroups.last().size(), u'0');
    if (!fraction.isEmpty())
        texts << fraction;
    return texts.join(u'.');
}

QString trackMark(const QString& field, const ImportEvent& event)
{
    // A track time past the hour ("1:01:05.12" in a 10,000 m) is written in the event's own
    // groups as a course time is ("61.05.12" under "99.99.99"): with its colons made points
    // it would have a group more than the format and no value.
    const bool pastTheHour = field.count(u':') == 2 && timedEvent(event);
    if (courseTimes(event) || pastTheHour)
        if (const std::optional<QString> time =
                courseTime(field, event.entryFormat, platform::wholeSecondTimes(event.name)))
            return *time;
    QString mark = field;
    mark.replace(u':', u'.');
    if (nameMatches(u"?.*", mark) && nameMatches(u"??.*", event.entryFormat))
        mark.prepend(u'0');
    if (!platform::isFourHundred(event.name))
        return mark;
    if (nameMatches(u"??.??.??", mark) || nameMatches(u"??.??.???", mark)) {
        const int minutes = static_cast<int>(platform::jetVal(QStringView(mark).left(2)));
        const QChar tens = mark.at(3);
        const int tensOfSeconds = tens.isDigit() ? tens.digitValue() : 0;
        if (minutes >= 1 && minutes <= 3)
            mark = QString::number(tensOfSeconds + 6 * minutes) + mark.right(mark.size() - 4);
    }
    if (nameMatches(u"??.??", mark) && platform::jetVal(QStringView(mark).left(2)) < 60)
        mark.prepend(QStringLiteral("0."));
    return mark;
}

QString filePlace(const QString& place, bool roadRaceTournament)
{
    const qsizetype width = roadRaceTournament ? 3 : 2;
    const bool digits = !place.isEmpty() && std::all_of(place.begin(), place.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (digits && place.size() < width)
        return QString(width - place.size(), u'0') + place;
    if (place.size() == 1)
        return u'0' + place;
    return place;
}

LineValues readAthleteLine(const QStringList& fields, const ImportEvent& event,
                           const std::array<QString, kBarHeights>& heights)
{
    LineValues v;
    v.bib = trimmedField(fields, 2);
    v.place = trimmedField(fields, 1);
    if (entries::remarkWithdrawsMark(v.place) ||
        v.place.compare(QLatin1String("R"), Qt::CaseInsensitive) == 0)
        v.placeCode = v.place.toUpper();
    else
        v.place = filePlace(v.place, event.roadRaceTournament);
    const QString noMark = results::noMarkPlace(event.roadRaceTournament);
    v.lane = trimmedField(fields, 3);
    v.mark = trackMark(trimmedField(fields, 7), event);
    switch (event.layout()) {
    case ResultLayout::Track:
        break;
    case ResultLayout::Throw:
        throwOrJump(fields, false, noMark, v);
        if (nameMatches(u"*Bala", event.name) && v.mark.size() == 4)
            v.mark.prepend(u'0');
        break;
    case ResultLayout::HorizontalJump:
        throwOrJump(fields, true, noMark, v);
        if (v.mark.size() == 4)
            v.mark.prepend(u'0');
        break;
    case ResultLayout::VerticalJump:
        verticalJump(fields, heights, noMark, v);
        break;
    }
    return v;
}

} // namespace photofinish
