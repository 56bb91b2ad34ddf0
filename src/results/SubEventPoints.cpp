#include "results/SubEventPoints.h"

#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/Messages.h"
#include "results/StatusCodes.h"

#include <QSqlQuery>

namespace results {

bool scoreSubEventRows(const platform::Recordset& rows, const combined::SubEventContext& context,
                       QString* error, QVariantList* points, const combined::PointsTables& tables)
{
    const int pointsField = rows.fieldIndex(u"puntos");
    const int markField = rows.fieldIndex(u"marca");
    const int remarkField = rows.fieldIndex(u"observacion");
    if (!rows.isOpen() || pointsField < 0 || markField < 0)
        return true;
    const QString table = rows.fieldTable(pointsField);
    if (table.isEmpty()) {
        if (error)
            *error = platform::messageFilled(
                QString::fromUtf8("las filas no tienen una columna de puntos para escribir"), {});
        return false;
    }
    QVariantList scored;
    const bool written = platform::inTransaction(
        rows.database(),
        [&](QString* why) {
            scored.clear();
            // Each athlete's row only while it holds the key the grid read there (every row
            // of the set reads the same key columns).
            QSqlQuery write(rows.database());
            if (!platform::prepare(
                    write,
                    QStringLiteral("UPDATE %1 SET puntos = ? WHERE %2")
                        .arg(platform::quoteIdentifier(table),
                             platform::sameRow(rows.rowAsReadAt(0, pointsField)).sql),
                    {}, why))
                return false;
            for (int row = 0; row < rows.RecordCount(); ++row) {
                const QVariant stored = rows.valueAt(row, pointsField);
                scored << stored;
                const QString mark = rows.valueAt(row, markField).toString();
                if (mark.trimmed().isEmpty() ||
                    (remarkField >= 0 &&
                     remarkWithdrawsMark(rows.valueAt(row, remarkField).toString())))
                    continue;
                const std::optional<QString> rowPoints =
                    combined::scoreSubEvent(context, mark, mark, tables);
                if (!rowPoints || (!stored.isNull() && stored.toString() == *rowPoints))
                    continue;
                scored.back() = *rowPoints;
                write.bindValue(0, *rowPoints);
                platform::bindSameRow(write, 1, rows.rowAsReadAt(row, pointsField));
                if (!write.exec()) {
                    *why = platform::refusalOf(write);
                    return false;
                }
                if (write.numRowsAffected() != 1) {
                    *why = platform::rowGoneSinceRead(
                        rows.valueAt(row, rows.fieldIndex(u"nombre")).toString());
                    return false;
                }
            }
            return true;
        },
        error);
    if (written && points)
        *points = std::move(scored);
    return written;
}

} // namespace results
