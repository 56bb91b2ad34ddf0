/*
 * Numbers the rows of a heat by their marks and stores each place in the database. The columns are
 * read into plain lists, placeMarks ranks those, and one prepared update then writes the places
 * that differ, all inside a single transaction. placeHeat runs the same steps on rows it reads
 * itself. A refusal on the way ends in a Failed outcome that carries its text.
 */
#include "results/OrderAndPlace.h"

#include "entries/MarkValue.h"
#include "platform/db/DataControl.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/RowAsRead.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "results/EntryFormat.h"
#include "results/HeatRows.h"
#include "results/Places.h"

#include <QSqlError>

namespace results {
namespace {

PlacingOutcome failed(const QString& error)
{
    return {PlacingOutcome::Result::Failed, error, {}, {}};
}

} // namespace

PlacingOutcome placeRows(const platform::Recordset& rows, const QString& eventName,
                         const QString& eventType, bool roadRaceTournament)
{
    const int count = rows.isOpen() ? rows.RecordCount() : 0;
    // A set that is not open counts as empty, and the default outcome says NoRows, which is not an
    // error.
    if (count == 0)
        return {};
    const int markField = rows.fieldIndex(u"marca");
    const int placeField = rows.fieldIndex(u"puesto");
    const int nameField = rows.fieldIndex(u"nombre");
    const int remarkField = rows.fieldIndex(u"observacion");
    const QString table = rows.fieldTable(placeField);
    if (markField < 0 || table.isEmpty())
        return failed(QStringLiteral("the rows have no mark or no place to write"));

    QStringList marks, remarks, places;
    for (int row = 0; row < count; ++row) {
        marks << rows.valueAt(row, markField).toString();
        // The remark column may be missing: the remarks are then empty and only a stored place can
        // withdraw a row.
        remarks << (remarkField < 0 ? QString() : rows.valueAt(row, remarkField).toString());
        places << rows.valueAt(row, placeField).toString();
    }
    // A mark with more groups than the event's format has is read as no mark.
    const Placing placing =
        placeMarks(marks, entries::markDirection(eventName, eventType), roadRaceTournament, remarks,
                   eventMarkReader(eventName), places);

    PlacingOutcome outcome{PlacingOutcome::Result::Placed, {}, {}, placing.places};
    for (int row : placing.unreadable)
        outcome.unreadable << QStringLiteral("%1 (%2)").arg(rows.valueAt(row, nameField).toString(),
                                                            marks[row]);
    // Each athlete's row only while it holds the key the grid read there (every row of
    // the set reads the same key columns).
    QSqlQuery write(rows.database());
    QString error;
    // Prepared once, with the condition built from row 0, and reused for the other rows. Parameter
    // 0 is the place; the values that identify the row follow from 1.
    if (!platform::prepare(write,
                           QStringLiteral("UPDATE %1 SET puesto = ? WHERE %2")
                               .arg(platform::quoteIdentifier(table),
                                    platform::sameRow(rows.rowAsReadAt(0, placeField)).sql),
                           {}, &error))
        return failed(error);
    const bool written = platform::inTransaction(
        rows.database(),
        [&](QString* why) {
            for (int row : placing.order) {
                const QString& place = placing.places[row];
                const QVariant stored = rows.valueAt(row, placeField);
                // A null column would read as empty text, so null is told apart before the texts
                // are compared.
                if (!stored.isNull() && stored.toString() == place)
                    continue;
                const platform::RowAsRead entry = rows.rowAsReadAt(row, placeField);
                const QString name = rows.valueAt(row, nameField).toString();
                // Stops the whole run instead of skipping one athlete: a heat with only some
                // places renewed would mix old and new numbering.
                if (entry.rowid < 0) {
                    *why = QStringLiteral("the row of %1 cannot be written").arg(name);
                    return false;
                }
                write.bindValue(0, place);
                platform::bindSameRow(write, 1, entry);
                if (!write.exec()) {
                    *why = platform::refusalOf(write);
                    return false;
                }
                // The update can succeed and still match no row, when the key read earlier is
                // gone; only exactly one changed row counts as written.
                if (write.numRowsAffected() != 1) {
                    *why = platform::rowGoneSinceRead(name);
                    return false;
                }
            }
            return true;
        },
        &error);
    // The outcome was filled before the writing, so it is handed out only once the transaction has
    // succeeded.
    return written ? outcome : failed(error);
}

PlacingOutcome placeHeat(const HeatSelection& heat)
{
    platform::DataControl rows;
    QString error;
    if (!readHeatRows(rows, heat, false, &error))
        return failed(error);
    return placeRows(rows.recordset(), heat.eventName, heat.eventType, heat.roadRaceTournament);
}

} // namespace results
