#include "reports/ElapsedTime.h"

#include "reports/ReportLines.h"

#include <cmath>

namespace reports {

qint64 elapsedSeconds(const QDateTime& start, const QDateTime& end)
{
    return qMax<qint64>(0, start.secsTo(end));
}

QString elapsedText(qint64 seconds)
{
    if (seconds <= 60)
        return u' ' + reportNumber(int(seconds)) + QStringLiteral(" Seg.");
    const auto minutes = static_cast<qint64>(std::nearbyint(double(seconds) / 60.0));
    return u' ' + reportNumber(int(minutes)).left(5) + QStringLiteral(" Min.");
}

} // namespace reports
