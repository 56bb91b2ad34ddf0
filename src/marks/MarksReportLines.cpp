/*
 * Turns one grid row into printed lines in two steps. listRow or rankingRow first brings the row
 * into a common MarkLineRow, whose fields stay Null where the source has no value; markLines then
 * lays those fields out, adding a second line for combined events and relays. Relay and combined
 * events are recognised by the event's Spanish name alone.
 */
#include "marks/MarksReportLines.h"

#include "reports/ReportLines.h"
#include "reports/ResultLines.h"

namespace marks {
namespace {

using reports::cell;
using reports::kLineEnd;

const QString kNoDate = QStringLiteral("  /  /    ");

// A column beyond the end of the row reads as Null.
QVariant at(const QVariantList& row, int column)
{
    return column < row.size() ? row[column] : QVariant();
}

// A details text the engine read from a Null column is a null string.
QVariant detail(const QString& text)
{
    return text.isNull() ? QVariant() : QVariant(text);
}

// The birth year without its surrounding blanks; a list makes it up to four characters
// counted on the value as stored, a ranking adds nothing.
QString birthYear(const QVariant& year, MarkLayout layout)
{
    // A Null year takes four blanks in both layouts. In a list, the stored text " 85" has three
    // characters, so "85" gets one blank and ends up three wide, not four.
    if (year.isNull())
        return QString(4, u' ');
    const QString stored = year.toString();
    const QString trimmed = stored.trimmed();
    if (layout == MarkLayout::Ranking || stored.size() >= 4)
        return trimmed;
    return trimmed + QString(4 - stored.size(), u' ');
}

// The kind of scope decides which teams are printed: a provincial scope drops the club, a national
// one replaces the association with the two federations and so makes the line wider.
QString teamColumns(const MarkLineRow& row, const QString& placeKind)
{
    const QString club = cell(row.club, 7);
    const QString association = cell(row.association, 7);
    const QString provincial = cell(row.provincialFederation, 7);
    if (placeKind == QLatin1String("PROVINCIA"))
        return association + u' ' + provincial;
    if (placeKind == QLatin1String("NACIONAL"))
        return club + u' ' + provincial + u' ' + cell(row.nationalFederation, 5);
    return club + u' ' + association;
}

} // namespace

// Column 12 is not read. Column 2 fills both name and team, since in a relay it holds the team,
// which markLines prints on its own line.
MarkLineRow listRow(const QVariantList& gridRow)
{
    MarkLineRow row;
    row.mark = at(gridRow, 0);
    row.wind = at(gridRow, 1);
    row.name = at(gridRow, 2);
    row.day = at(gridRow, 3);
    row.month = at(gridRow, 4);
    row.year = at(gridRow, 5);
    row.club = at(gridRow, 6);
    row.association = at(gridRow, 7);
    row.provincialFederation = at(gridRow, 8);
    row.nationalFederation = at(gridRow, 9);
    row.place = at(gridRow, 10);
    row.date = at(gridRow, 11);
    row.summary = at(gridRow, 13);
    row.remark = at(gridRow, 14);
    row.team = at(gridRow, 2);
    return row;
}

MarkLineRow rankingRow(const QVariantList& gridRow, bool relay,
                       const std::optional<MarkDetailsRow>& details)
{
    MarkLineRow row;
    row.mark = at(gridRow, 0);
    row.team = at(gridRow, 1);
    // For a relay the columns after the team are not read as a birth date, so name and birth stay
    // Null.
    if (!relay) {
        row.name = at(gridRow, 1);
        row.day = at(gridRow, 2);
        row.month = at(gridRow, 3);
        row.year = at(gridRow, 4);
    }
    if (details) {
        row.wind = detail(details->wind);
        row.club = detail(details->club);
        row.association = detail(details->association);
        row.provincialFederation = detail(details->provincialFederation);
        row.nationalFederation = detail(details->nationalFederation);
        row.place = detail(details->place);
        row.summary = detail(details->round);
        row.date = detail(details->date);
        row.remark = detail(details->remark);
    }
    return row;
}

bool isRelayEvent(const QString& event)
{
    return event.contains(QLatin1String("Posta"));
}

bool isCombinedEvent(const QString& event)
{
    // "Decathlon" and "Decathlon Lan." both match; a name with anything else after "thlon" does
    // not.
    return event.endsWith(QLatin1String("thlon")) || event.endsWith(QLatin1String("thlon Lan."));
}

QString markLines(const MarkLineRow& row, MarkLayout layout, const QString& event,
                  const QString& placeKind)
{
    const bool relay = isRelayEvent(event);
    const bool ranking = layout == MarkLayout::Ranking;
    QString name;
    // A relay's team goes on a line of its own, so the name field is blank: 35 wide in a list,
    // which keeps the later columns aligned, but a single blank in a ranking.
    if (relay)
        name = ranking ? QStringLiteral(" ") : QString(35, u' ');
    else
        name = cell(row.name, 35);
    const QString birth = relay && ranking ? QStringLiteral("  /  /    ")
                                           : cell(row.day, 2) + u'/' + cell(row.month, 2) + u'/' +
                                                 birthYear(row.year, layout);
    // With values that fit, the mark takes characters 2 to 12 and the wind 14 to 18, so the name
    // starts at character 20. The place field is one wider in a ranking.
    QString text =
        u' ' + cell(row.mark, 11) + u' ' + cell(row.wind, 5) + u' ' + name + u' ' + birth + u' ' +
        teamColumns(row, placeKind) + u' ' + cell(row.place, ranking ? 15 : 14) + u' ' +
        (row.date.isNull() ? kNoDate : row.date.toString()) + u' ' + cell(row.remark, 0) + kLineEnd;
    if (isCombinedEvent(event))
        text += u' ' + cell(row.summary, 0, 1) + kLineEnd;
    if (relay)
        text += QString(8, u' ') + cell(row.team, 0).toLower() + kLineEnd;
    return text;
}

QString markBlockTitle(const QString& event, const std::optional<QString>& timing,
                       const QString& implement, const QString& category, const QString& sex)
{
    // With neither timing nor implement, the blank after the event meets the one before the colon:
    // "100 m" gives "100 m  : ", with two blanks.
    QString title = QStringLiteral("     ") + event + u' ';
    if (timing)
        title += *timing + u' ';
    return title + implement + QStringLiteral(" : ") + category + u'-' + sex + kLineEnd;
}

} // namespace marks
