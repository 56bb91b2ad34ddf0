#include "spreadsheets/ImportMarks.h"

#include "entries/TimingConversion.h"
#include "photofinish/ResultLine.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/MarkValue.h"
#include "platform/text/SeedBox.h"
#include "platform/text/TimesPastTheTop.h"

#include <QRegularExpression>

namespace spreadsheets {

MarkStep markStep(const entries::MaskedMark& box, const QString& mark, const QString& eventName,
                  const QString& timing, const std::optional<entries::MaskedMark>& eventFormat,
                  ImportKind kind)
{
    if (kind != ImportKind::Results && eventFormat && platform::isSeedBoxFill(mark, eventName))
        return {*eventFormat, false};
    // A time the entry refuses for the fields it lacks stays as the sheet wrote it: the
    // refusal quotes the sheet's text, never what a conversion would make of it.
    const bool lacking =
        kind != ImportKind::Festival &&
        platform::timeLacksFields(mark, eventName, eventFormat ? eventFormat->text : box.text);
    if (kind == ImportKind::Entries && !lacking)
        if (const auto tenths = entries::seedInTenths(eventName, timing, mark))
            return {*tenths, false};
    if (box.text.size() == mark.size())
        return {{box.mask, mark}, kind != ImportKind::Results && !lacking};
    const QString mask = eventFormat ? eventFormat->mask : box.mask;
    return {{mask.left(mark.size()), mark}, !lacking};
}

QString importedMark(const ImportRow& row, const QString& eventName, const QString& entryFormat)
{
    if (!row.markTime || entryFormat.isEmpty())
        return row.mark;
    if (const std::optional<QString> time =
            photofinish::courseTime(row.mark, entryFormat, platform::wholeSecondTimes(eventName)))
        return *time;
    // A format of seconds alone: the seconds of a time whose groups above them are zeros.
    static const QRegularExpression underTheMinute(
        QStringLiteral("^(?:0+:)*([0-9]+)(\\.[0-9]+)?$"));
    const QRegularExpressionMatch m = underTheMinute.match(row.mark);
    if (!m.hasMatch())
        return row.mark;
    const qsizetype digits = entryFormat.section(u'.', 0, 0).size();
    return m.captured(1).rightJustified(digits, u'0') + m.captured(2);
}

bool pastTheTopAsStored(const QString& mark, const QString& eventName)
{
    const std::optional<platform::TypedTime> typed = platform::typedTimeOf(mark, eventName);
    return typed && typed->shape == platform::TypedTimeShape::PastTheTop && typed->stored == mark;
}

} // namespace spreadsheets
