#include "reports/EntryListLines.h"

#include "platform/text/NamePattern.h"

namespace reports {
namespace {

QString relayMemberText(const RelayMember& m)
{
    return m.name + u' ' + m.day + u'/' + m.month + u'/' + m.year;
}

QString teamsAndMark(const EntryCells& c)
{
    const TeamColumns& t = c.teams;
    return t.club + u' ' + t.association + u' ' + t.provincialFederation + u' ' +
           t.nationalFederation + u' ' + c.mark + u' ' + kLineEnd;
}

} // namespace

QString programmeKey(const QString& category, const QString& sex, const QString& event,
                     const QString& timing, bool roadRaceTournament)
{
    if (timing.isEmpty())
        return (category + u'-' + sex + u'-' + event + u'-').toUpper();
    if (roadRaceTournament)
        return (u'-' + event + u'-' + timing + u'-').toUpper();
    return (category + u'-' + sex + u'-' + event + u'-' + timing + u'-').toUpper();
}

QString entryEventTitle(const QString& event, const QString& timing,
                        const std::optional<QString>& distance, const QString& category,
                        const QString& sex)
{
    QString title = QString(5, u' ') + event;
    if (!timing.isEmpty()) {
        if (distance)
            title += u' ' + *distance + QStringLiteral(" MTS ") + timing;
        else
            title += u' ' + timing;
    }
    return title + QStringLiteral(" : ") + category + u'-' + sex + kLineEnd;
}

QString entryDateLine(const QString& dateAndHour)
{
    return QString(38, u' ') + dateAndHour + kLineEnd;
}

QString entryAssociationCell(const QVariant& code, bool named, const QString& name)
{
    if (named && !code.isNull() && !name.isEmpty())
        return cell(name, 12);
    return associationCell(code, named, name);
}

QString entryLine(const EntryCells& c, const Person& athlete)
{
    return u' ' + c.number + u' ' + c.bib + u' ' + cell(athlete.name, 38) + u' ' +
           cell(athlete.day, 2) + u'/' + cell(athlete.month, 2) + u'/' + cell(athlete.year, 4) +
           QStringLiteral("  ") + teamsAndMark(c);
}

QString relayEntryBlock(const EntryCells& c, const QList<RelayMember>& members)
{
    const QString under = u'.' + QString(11, u' '); // names under member 1's
    QString block = u' ' + c.number + u' ' + c.bib + u' ' + kLineEnd;
    block +=
        relayMemberText(members.value(0)) + u'-' + relayMemberText(members.value(1)) + kLineEnd;
    block += under + relayMemberText(members.value(2)) + u'-' + relayMemberText(members.value(3)) +
             u' ' + kLineEnd;
    for (int m = 4; m < 6; ++m)
        if (!members.value(m).name.isEmpty())
            block += under + relayMemberText(members.value(m)) + u' ' + kLineEnd;
    return block + u'.' + QString(48, u' ') + QStringLiteral(". ") + teamsAndMark(c);
}

bool countsParticipant(bool roadRaceTournament, const QString& category)
{
    return !roadRaceTournament || platform::nameMatches(u"*General*", category) ||
           platform::nameMatches(u"*Esp*", category);
}

} // namespace reports
