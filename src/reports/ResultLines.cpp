/*
 * Lays out the athletes' lines and relay blocks of a results report as fixed-width text. The
 * caller fills ResultCells with padded cells; putHead and putTail then place them around the
 * athlete's name and birth date, or around the members of a relay. The two put functions add only
 * separators, so a cell of the wrong width shifts everything to its right. Road-race places are
 * worked out here too, before they go into the cells.
 */
#include "reports/ResultLines.h"

#include "entries/WithdrawingCodes.h"
#include "platform/text/NamePattern.h"

namespace reports {

// Appends in place, so no temporary string is needed per cell. With widths 40 and 38, "Ana" gets
// 37 blanks and a Null 38; an empty but non-Null text still fills 40.
void putCell(QString& line, const std::optional<QString>& text, int width, int nullWidth)
{
    if (text)
        line += *text;
    const qsizetype filled = text ? text->size() : 0;
    const int wanted = text ? width : nullWidth;
    if (filled < wanted)
        line.resize(line.size() + wanted - filled, u' ');
}

void putCell(QString& line, const QVariant& value, int width, int nullWidth)
{
    putCell(line, value.isNull() ? std::nullopt : std::optional<QString>(value.toString()), width,
            nullWidth);
}

QString cell(const QVariant& value, int width, int nullWidth)
{
    if (value.isNull())
        return QString(nullWidth, u' ');
    QString text = value.toString();
    if (text.size() < width)
        text.resize(width, u' ');
    return text;
}

QString associationCell(const QVariant& code, bool named, const QString& name)
{
    if (code.isNull())
        return QString(7, u' ');
    // A Null code has already returned, so an empty name here means a code for which no name was
    // found. "Sin Datos" is nine characters and gets three blanks.
    if (!named)
        return cell(code, 7);
    return name.isEmpty() ? cell(QStringLiteral("Sin Datos"), 12) : cell(name, 13);
}

bool namesAssociations(const QString& country, const QString& tournamentLevel)
{
    // The comparisons are exact, letter case included; any other level, even an empty one, counts
    // as naming associations.
    return country == QLatin1String("PAR") && tournamentLevel != QLatin1String("Sudamericano") &&
           tournamentLevel != QLatin1String("Iberoamericano");
}

namespace {

void putHead(QString& line, const ResultCells& cells)
{
    line += u' ';
    line += cells.place;
    line += u' ';
    line += cells.bib;
    line += u' ';
    line += cells.lane;
}

void putTail(QString& line, const ResultCells& cells)
{
    const TeamColumns& t = cells.teams;
    for (const QString* team :
         {&t.club, &t.association, &t.provincialFederation, &t.nationalFederation}) {
        line += u' ';
        line += *team;
    }
    // Two blanks, not one, precede the mark: with 7-character team cells the last team ends at
    // column 96 and the mark starts at 99. A 13-character association moves the mark to 105.
    line += QLatin1String("  ");
    line += cells.mark;
    line += u' ';
    line += cells.remark;
    line += u' ';
    line += kLineEnd;
}

} // namespace

QString lineHead(const ResultCells& cells)
{
    QString line;
    putHead(line, cells);
    return line;
}

QString lineTail(const ResultCells& cells)
{
    QString line;
    putTail(line, cells);
    return line;
}

void putAthleteLine(QString& text, const ResultCells& cells, const Person& athlete)
{
    putHead(text, cells);
    // A Null name takes 38 blanks instead of 40, which moves the rest of that line two columns
    // left.
    putCell(text, athlete.name, 40, 38);
    text += u' ';
    putCell(text, athlete.day, 2, 2);
    text += u'/';
    putCell(text, athlete.month, 2, 2);
    text += u'/';
    putCell(text, athlete.year, 4, 4);
    text += u' ';
    putTail(text, cells);
}

QString athleteLine(const ResultCells& cells, const Person& athlete)
{
    QString line;
    line.reserve(128);
    putAthleteLine(line, cells, athlete);
    return line;
}

RelayMember RelayMember::of(const Person& athlete)
{
    return {athlete.name.toString(), cell(athlete.day, 2), cell(athlete.month, 2),
            cell(athlete.year, 4)};
}

namespace {

QString memberText(const RelayMember& m)
{
    return m.name + u' ' + m.day + u'/' + m.month + u'/' + m.year + u' ' + kLineEnd;
}

} // namespace

QString relayBlock(const ResultCells& cells, const QList<RelayMember>& members)
{
    // The dot and eleven blanks equal the twelve characters of lineHead, which keeps the names
    // aligned.
    const QString under = u'.' + QString(11, u' '); // names under member 1's
    QString block = lineHead(cells) + memberText(members.value(0));
    for (int i = 1; i < 8; ++i) {
        // The list may be shorter than eight, as membersOf stops after a missing fourth member;
        // value() then gives an empty member.
        const RelayMember m = members.value(i);
        if (i < 4 || !m.name.isEmpty())
            block += under + memberText(m);
    }
    // These fifty characters put the club of a team line at column 52, not at 66 as in an
    // athlete's line.
    return block + u'.' + QString(48, u' ') + u'.' + lineTail(cells);
}

QString roadRacePlace(int position, const QString& placeCell, const QString& category)
{
    const QString digits = QString::number(position);
    // Returning here also keeps the count of leading zeros below from going negative.
    if (digits.size() > 3)
        return placeCell;
    // A runner withdrawn by a code in his place has no place in any category.
    const QString place = entries::remarkWithdrawsMark(placeCell)
                              ? placeCell.trimmed().leftJustified(3)
                              : QString(3 - digits.size(), u'0') + digits;
    if (platform::nameMatches(u"*General*", category))
        return place;
    // Position 7 with the stored place "12 " gives "007    G:12 ".
    return place + QStringLiteral("    G:") + placeCell;
}

} // namespace reports
