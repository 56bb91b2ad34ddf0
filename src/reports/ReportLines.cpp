#include "reports/ReportLines.h"

#include "shell/Translation.h"

#include <algorithm>
#include <limits>

namespace reports {

QString reportNumber(int n)
{
    return (n < 0 ? QString() : QStringLiteral(" ")) + QString::number(n);
}

int widestLine(const QString& text)
{
    qsizetype widest = 0, start = 0, end = 0; // `end`: after the line's last non-blank
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u'\n');
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator ||
            c == QChar::LineSeparator) {
            widest = std::max(widest, end - start);
            start = end = i + 1;
        } else if (!c.isSpace()) {
            end = i + 1;
        }
    }
    return static_cast<int>(std::min<qsizetype>(widest, std::numeric_limits<int>::max()));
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
