#include "reports/ResultLines.h"

#include "entries/WithdrawingCodes.h"
#include "platform/text/NamePattern.h"

namespace reports {

QString cell(const QVariant& value, int width, int nullWidth)
{
    if (value.isNull())
        return QString(nullWidth, u' ');
    const QString text = value.toString();
    return text.size() >= width ? text : text + QString(width - text.size(), u' ');
}

QString associationCell(const QVariant& code, bool named, const QString& name)
{
    if (code.isNull())
        return QString(7, u' ');
    if (!named)
        return cell(code, 7);
    return name.isEmpty() ? cell(QStringLiteral("Sin Datos"), 12) : cell(name, 13);
}

bool namesAssociations(const QString& country, const QString& tournamentLevel)
{
    return country == QLatin1String("PAR") && tournamentLevel != QLatin1String("Sudamericano") &&
           tournamentLevel != QLatin1String("Iberoamericano");
}

QString lineHead(const ResultCells& cells)
{
    return u' ' + cells.place + u' ' + cells.bib + u' ' + cells.lane;
}

QString lineTail(const ResultCells& cells)
{
    const TeamColumns& t = cells.teams;
    return u' ' + t.club + u' ' + t.association + u' ' + t.provincialFederation + u' ' +
           t.nationalFederation + QStringLiteral("  ") + cells.mark + u' ' + cells.remark + u' ' +
           kLineEnd;
}

QString athleteLine(const ResultCells& cells, const Person& athlete)
{
    return lineHead(cells) + cell(athlete.name, 40, 38) + u' ' + cell(athlete.day, 2) + u'/' +
           cell(athlete.month, 2) + u'/' + cell(athlete.year, 4) + u' ' + lineTail(cells);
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
    const QString under = u'.' + QString(11, u' '); // names under member 1's
    QString block = lineHead(cells) + memberText(members.value(0));
    for (int i = 1; i < 8; ++i) {
        const RelayMember m = members.value(i);
        if (i < 4 || !m.name.isEmpty())
            block += under + memberText(m);
    }
    return block + u'.' + QString(48, u' ') + u'.' + lineTail(cells);
}

QString roadRacePlace(int position, const QString& placeCell, const QString& category)
{
    const QString digits = QString::number(position);
    if (digits.size() > 3)
        return placeCell;
    // A runner withdrawn by a code in his place has no place in any category.
    const QString place = entries::remarkWithdrawsMark(placeCell)
                              ? placeCell.trimmed().leftJustified(3)
                              : QString(3 - digits.size(), u'0') + digits;
    if (platform::nameMatches(u"*General*", category))
        return place;
    return place + QStringLiteral("    G:") + placeCell;
}

} // namespace reports
