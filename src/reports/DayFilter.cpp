#include "reports/DayFilter.h"

#include "shell/InputFilters.h"

#include <QDate>

namespace reports {

QStringList tournamentDays(const QString& startDate, const QString& endDate)
{
    const QString read = QStringLiteral("d/M/yyyy"); // takes "01/03/2024" and "1/3/2024"
    const QDate start = QDate::fromString(startDate.trimmed(), read);
    const QDate end = QDate::fromString(endDate.trimmed(), read);
    QStringList days;
    if (!start.isValid() || !end.isValid())
        return days;
    for (QDate d = start; d <= end; d = d.addDays(1))
        days << d.toString(QStringLiteral("dd/MM/yyyy"));
    return days;
}

HourKey hourBoxKey(int key, const QString& boxText, bool allDays)
{
    if (allDays)
        return {};
    HourKey result;
    result.pointFirst = boxText.size() == 2;
    result.accepted = shell::Entrada_Marca(key) != 0;
    return result;
}

} // namespace reports
