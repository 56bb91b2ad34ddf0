#include "reports/PlaceCodes.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "reports/ReportLines.h"

#include <QSqlQuery>

namespace reports {

QString placeCodeLines(const QList<std::pair<QVariant, QVariant>>& places)
{
    if (places.isEmpty())
        return {};
    QString text = kLineEnd + kLineEnd + QStringLiteral(" SIGLAS-LUGAR") + kLineEnd + kLineEnd;
    for (const auto& [code, description] : places)
        if (!code.isNull() && !description.isNull())
            text += u'*' + code.toString().trimmed() + QStringLiteral("* ") +
                    description.toString().trimmed() + kLineEnd;
    return text;
}

std::optional<QString> placeCodeReference(QString* error)
{
    QSqlQuery q(platform::Database::connection());
    if (!q.exec(QStringLiteral("SELECT nombre, Informacion FROM lugar ORDER BY nombre ASC"))) {
        if (error)
            *error = platform::refusalOf(q);
        return std::nullopt;
    }
    QList<std::pair<QVariant, QVariant>> places;
    while (q.next())
        places.append({q.value(0), q.value(1)});
    return placeCodeLines(places);
}

} // namespace reports
