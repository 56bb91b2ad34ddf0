#include "entries/SeedMark.h"

#include "entries/GridCellInput.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"

#include <QStringList>

namespace entries {
namespace {

bool allDigits(QStringView group)
{
    for (QChar c : group)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The photo-finish program's time of an event timed to the whole second, as the result
// import writes it (photofinish::courseTime): the format's whole groups, the seconds
// last, then the fraction of the second in a group of its own. The first group is as wide
// as the time needs and the fraction as long as the file gave it: the import bounds
// neither, and a row must take every seed the program itself stored.
bool photoFinishRoadShape(const QString& text, const QString& markTemplate,
                          const QString& eventName)
{
    if (!platform::wholeSecondTimes(eventName) || markTemplate.isEmpty())
        return false;
    const QStringList format = markTemplate.split(u'.');
    const QStringList groups = text.split(u'.');
    if (groups.size() != format.size() + 1)
        return false;
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const QString& group = groups.at(i);
        const bool first = i == 0;
        const bool fraction = i == groups.size() - 1;
        const bool width = first || fraction ? !group.isEmpty() : group.size() == 2;
        if (!width || !allDigits(group))
            return false;
    }
    return platform::seedMarkReader(eventName).value(text).has_value();
}

// A seed of an event timed to the whole second written in the shape of the seed box under
// either timing: the typing rules of one of them give it.
bool eitherTimingsShape(const QString& text, const QString& eventName)
{
    if (!platform::wholeSecondTimes(eventName))
        return false;
    for (const char* timing : {"Electronico", "Manual"})
        if (const auto box = platform::seedBoxFormat(eventName, QLatin1String(timing));
            box && acceptsMark(text, box->text, eventName))
            return true;
    return false;
}

// A time past the top of a race read in whole seconds in the shape the program stores it
// ("105.10", "10.05", "10.30.00"), so that its own entries workbook comes back whole; not
// the hours a two-field race is typed with ("1.05.10" is the photo-finish program's
// minutes, seconds and fraction there).
bool storedPastTheTop(const QString& text, const QString& eventName)
{
    const std::optional<platform::TypedTime> typed = platform::typedTimeOf(text, eventName);
    return typed && typed->shape == platform::TypedTimeShape::PastTheTop && typed->stored == text;
}

// A sheet's time of fewer fields than the template that timeLacksFields reads as it looks
// ("48.31" in a 400 m under "9.99.99", "40.30.15" in a 10000 m walk, "1.05.30" in a "500"),
// which typing would have given its points from the left: taken when each field is no wider
// than the template's field it lands on from the right and it reads as a seed.
bool fewerFieldsThatFit(const QString& text, const QString& markTemplate, const QString& eventName)
{
    if (markTemplate.isEmpty() || !digitsAndPoints(text) ||
        platform::markDirection(eventName) != platform::MarkDirection::LowerIsBetter)
        return false;
    const QStringList fields = text.split(u'.');
    const QStringList format = markTemplate.split(u'.');
    if (fields.size() >= format.size())
        return false;
    const qsizetype shift = format.size() - fields.size();
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields.at(i).isEmpty() || fields.at(i).size() > format.at(i + shift).size())
            return false;
    return platform::sixtiesFit(text, eventName, markTemplate) &&
           platform::seedMarkReader(eventName).value(text).has_value();
}

} // namespace

bool seedBoxEmpty(const QString& text)
{
    for (QChar c : text)
        if (c != u'.' && c != u' ')
            return false;
    return true;
}

QString storedSeed(const QString& text, const QString& eventName, SeedSource source)
{
    if (seedBoxEmpty(text))
        return QString();
    return source == SeedSource::Box ? storedTypedMark(text, eventName)
                                     : platform::withoutClosingPoint(text);
}

std::optional<shell::FilledText> seedMarkRefusal(const QString& text, const QString& markTemplate,
                                                 const QString& eventName, SeedSource source,
                                                 Points points)
{
    if (seedBoxEmpty(text))
        return std::nullopt;
    if (text == markTemplate && platform::isSeedBoxFill(text, eventName))
        return std::nullopt;
    // A stored shape: the look-up's mark, or any seed an event of no fixed shape reads.
    const auto readsAsSeed = [&] {
        return digitsAndPoints(text) && platform::seedMarkReader(eventName).value(text);
    };
    switch (source) {
    case SeedSource::Proposal:
        if (readsAsSeed())
            return std::nullopt;
        break;
    case SeedSource::WorkbookRow:
        // A text another event's box left is taken as no seed, as the box's own.
        if (platform::carriedBoxTexts(eventName).contains(text))
            return std::nullopt;
        [[fallthrough]];
    case SeedSource::ResultsRow:
        // Read as typing would have read it, never from the right: "1.52" in an 800 m is no
        // 1.52 s, "1.35.10" in a walk no 95.1 s, and "2.15" in a marathon, which the other
        // timing's shape would take, no 2 min 15 s.
        if (auto lacking = lackingFieldsRefusal(text, markTemplate, eventName))
            return lacking;
        if (source == SeedSource::WorkbookRow &&
            (eitherTimingsShape(text, eventName) || storedPastTheTop(text, eventName)))
            return std::nullopt;
        if (fewerFieldsThatFit(text, markTemplate, eventName))
            return std::nullopt;
        // A race past its format's top is judged as the rows of its format, whether its name
        // has a row or not: under the same top.
        if (platform::seedBoxRow(eventName) || platform::pastTheTopFormat(eventName)
                ? photoFinishRoadShape(text, markTemplate, eventName)
                : readsAsSeed())
            return std::nullopt;
        if (source == SeedSource::WorkbookRow)
            return workbookMarkRefusal(text, markTemplate, eventName);
        break;
    case SeedSource::Box:
        return typedMarkRefusal(text, markTemplate, eventName, points);
    }
    return markRefusal(text, markTemplate, eventName);
}

} // namespace entries
