/*
 * Formats the text around the athletes of a heat and supplies the hour and day comparisons used to
 * filter heats. Each line function returns text that already carries its line ends, so the caller
 * only appends the results in order: event title, heat header, athletes, closing lines. Conditions
 * without content drop out together with their labels.
 */
#include "reports/ResultBlocks.h"

#include "platform/text/Jet.h"
#include "reports/ReportLines.h"
#include "shell/Translation.h"

#include <algorithm>

namespace reports {
namespace {

QString headerPart(const char* label, const QString& value, const char* unit = "")
{
    static const QString thirtyBlanks(30, u' ');
    // Fewer than thirty blanks are a prefix of the thirty and sort before them, so the part is
    // dropped; "14.30" sorts after them because a digit follows the blank.
    if (QString::compare(value, thirtyBlanks, Qt::CaseSensitive) < 0)
        return {};
    return QStringLiteral("   ") + shell::Rut_Traducir_Texto(QString::fromUtf8(label)) + u' ' +
           value + QString::fromLatin1(unit);
}

QString noteLine(const QString& text)
{
    // An empty text also passes this test, as all_of is true for an empty range. Tabs and line
    // breaks count as content.
    const bool onlyBlanks =
        std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
    return onlyBlanks ? QString() : kLineEnd + QStringLiteral("  ") + text + kLineEnd;
}

} // namespace

QString eventTitleLine(const QString& event, const QString& timing, const QString& implement,
                       const QString& distance, const QString& category, const QString& sex)
{
    // With timing, implement and distance all empty, four blanks remain between the event and the
    // colon.
    return QString(5, u' ') + event + u' ' + timing + u' ' + implement + u' ' + distance +
           QStringLiteral(" : ") + category + u'-' + sex + kLineEnd;
}

QString heatHeaderLine(const QString& heat, const HeatConditions& c)
{
    return QString(6, u' ') + (heat.isEmpty() ? QStringLiteral(" ") : heat) +
           headerPart("FECHA:", c.date) + headerPart("Hora:", c.hour) +
           headerPart("VIENTO:", c.wind, " MTS./SEG") + headerPart("TEMPERATURA:", c.temperature) +
           headerPart("HUMEDAD:", c.humidity) + headerPart("PRESIÓN:", c.pressure, " H.P.") +
           kLineEnd;
}

QString heatClosingLines(const HeatConditions& c)
{
    return noteLine(c.comment) + noteLine(c.partials) + kLineEnd;
}

double hourValue(const QString& hour)
{
    return platform::jetVal(hour);
}

bool isDay(const QString& eventDate, const QString& chosenDay)
{
    // Both dates must parse to be compared as dates; otherwise the two texts must match exactly,
    // letter case included.
    const auto event = platform::parseStoredDate(eventDate);
    const auto chosen = platform::parseStoredDate(chosenDay);
    return event && chosen ? *event == *chosen : eventDate == chosenDay;
}

} // namespace reports
