/*
 * Formats single comma-separated lines for schedules, events, athletes and people, each closed
 * with kLineEnd. Schedule and event lines open with the same event number, "1" and heat number.
 * Names, bibs, lanes and descriptions pass through lynxField, while field codes and the
 * affiliation text are inserted as given, so affiliation() cleans its codes beforehand.
 */
#include "photofinish/EventFileLines.h"

#include "photofinish/LynxText.h"
#include "platform/text/NamePattern.h"

#include <QStringList>

namespace photofinish {

QString eventNumberText(int number)
{
    const QString digits = QString::number(number);
    if (number < 100)
        return QStringLiteral("00") + digits;
    if (number < 1000)
        return u'0' + digits;
    return digits;
}

// Pads to at least two digits: 3 gives "03", 12 stays "12".
QString heatNumberText(int position)
{
    return QStringLiteral("%1").arg(position, 2, 10, QLatin1Char('0'));
}

QString fieldEventCode(const QString& eventName)
{
    static const std::pair<const char16_t*, const char*> codes[] = {
        {u"*ALTO", "HJ1"},  {u"*LARGO", "LJ1"},    {u"*TRIPLE", "TJ1"},   {u"*BALA", "SP1"},
        {u"*DISCO", "DT1"}, {u"*JABALINA", "JT1"}, {u"*MARTILLO", "HT1"}, {u"*GARROCHA", "PV1"}};
    const QString name = eventName.toUpper().trimmed();
    QString code;
    // There is no break, so the last matching pattern would win. No match leaves the code empty,
    // and the line builders then drop that field with its comma.
    for (const auto& [pattern, value] : codes)
        if (platform::nameMatches(pattern, name))
            code = QString::fromLatin1(value);
    return code;
}

bool isFieldSchedule(const QString& eventName)
{
    return platform::matchesAnyName(eventName, {"*Garrocha", "*Disco", "*Martillo", "*Bala",
                                                "*Alto", "*Largo", "*Triple", "*Jabalina"});
}

QString scheduleLine(int number, int heatPosition, const QString& fieldCode)
{
    QString line = eventNumberText(number) + QStringLiteral(",1,") + heatNumberText(heatPosition);
    if (!fieldCode.isEmpty())
        line += u',' + fieldCode;
    return line + kLineEnd;
}

QString eventLine(int number, int heatPosition, const QString& description,
                  const QString& fieldCode)
{
    QString line = eventNumberText(number) + QStringLiteral(",1,") + heatNumberText(heatPosition) +
                   u',' + lynxField(description);
    if (!fieldCode.isEmpty())
        line += u',' + fieldCode;
    return line + kLineEnd;
}

QString affiliation(const Entrant& e, sheets::TeamLevel level)
{
    using sheets::TeamLevel;
    // Counts the leading codes to blank, from the club upwards; any other level gives 0 and keeps
    // all four.
    const int below = level == TeamLevel::Asociacion             ? 1
                      : level == TeamLevel::FederacionProvincial ? 2
                      : level == TeamLevel::FederacionNacional   ? 3
                                                                 : 0;
    const QString codes[4] = {e.club, e.association, e.provincialFederation, e.nationalFederation};
    QStringList parts;
    // A blanked code still takes a place as a space. At FederacionProvincial, the first two become
    // spaces and the provincial and national codes follow.
    for (int i = 0; i < 4; ++i)
        parts << (i < below ? QStringLiteral(" ") : lynxField(codes[i]));
    return parts.join(u' ');
}

QString athleteLine(const Entrant& e, const QString& affiliationText, int throwPosition)
{
    const QString bib = lynxField(e.bib);
    const QString name = lynxField(e.name);
    // A positive position takes the place of both the lane and the "." field; zero or less selects
    // the lane layout.
    if (throwPosition > 0)
        return u',' + bib + u',' + QString::number(throwPosition) + u',' + name + u',' +
               affiliationText + kLineEnd;
    return u',' + bib + u',' + lynxField(e.lane) + QStringLiteral(",.,") + name + u',' +
           affiliationText + kLineEnd;
}

// Unlike athleteLine, this starts directly with the bib, with no empty first field and no lane.
QString peopleLine(const Entrant& e, const QString& affiliationText)
{
    return lynxField(e.bib) + QStringLiteral(",.,") + lynxField(e.name) + u',' + affiliationText +
           kLineEnd;
}

} // namespace photofinish
