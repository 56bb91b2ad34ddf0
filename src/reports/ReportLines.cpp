#include "reports/ReportLines.h"

#include "shell/Translation.h"

namespace reports {

QString reportNumber(int n)
{
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
}

QString separatorLine()
{
    return u' ' + QString(103, u'_') + kLineEnd;
}

QString participantTotals(const ParticipantTotals& totals)
{
    QString text = kLineEnd + kLineEnd + QString(5, u' ');
    if (!totals.day.isEmpty())
        text += shell::Rut_Traducir_Texto(QStringLiteral("TOTAL DE PARTICIPANTES DE LA JORNADA:")) +
                u' ' + totals.day + QStringLiteral("  ");
    else
        text += shell::Rut_Traducir_Texto(QStringLiteral("TOTAL DE PARTICIPANTES:")) + u' ';
    text += kLineEnd + kLineEnd;
    const bool female = totals.shownSex == QLatin1String("F");
    const QString indent(35, u' ');
    if (!totals.onlyShownSex || !female)
        text += indent + QStringLiteral("M: ") + reportNumber(totals.male) + kLineEnd + kLineEnd;
    if (!totals.onlyShownSex || female)
        text += indent + QStringLiteral("F: ") + reportNumber(totals.female) + kLineEnd + kLineEnd;
    return text;
}

QString categoryTitleLine(const QString& category, const QString& sex)
{
    return QStringLiteral("  ") + category + u'-' + sex + kLineEnd;
}

void blankTeamColumns(TeamColumns& columns, sheets::TeamLevel level)
{
    using sheets::TeamLevel;
    const int blanked = level == TeamLevel::Asociacion             ? 1
                        : level == TeamLevel::FederacionProvincial ? 2
                        : level == TeamLevel::FederacionNacional   ? 3
                                                                   : 0;
    QString* below[] = {&columns.club, &columns.association, &columns.provincialFederation};
    for (int i = 0; i < blanked; ++i)
        *below[i] = QStringLiteral(" ");
}

} // namespace reports
