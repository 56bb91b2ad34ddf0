#include "entries/HeatMove.h"

#include "entries/EntryService.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "shell/Translation.h"

namespace entries {
namespace {

// The event key of the old row; nothing when it is gone.
std::optional<QString> oldRowKey(const EntryRowRef& row, QString* error)
{
    const QString table = tablesOfType(eventTypeOfName(row.event).value_or(QString())).entries;
    if (table.isEmpty())
        return std::nullopt;
    const platform::SqlCondition where = platform::sameRow({row.rowid, row.key});
    const auto key = platform::scalar(QStringLiteral("SELECT id_pru FROM %1 WHERE %2")
                                          .arg(platform::quoteIdentifier(table), where.sql),
                                      where.params, error);
    return key ? std::optional<QString>(key->toString()) : std::nullopt;
}

} // namespace

EntryOutcome moveToHeat(const EntryRequest& request, const EntryRowRef& oldRow, bool deleteOldRow)
{
    EntryOutcome outcome;
    QString why;
    const auto from = oldRowKey(oldRow, &why);
    if (!from) {
        outcome.fail(why.isEmpty() ? QStringLiteral("el atleta ya no está en su serie") : why);
        return outcome;
    }
    if (*from == Rut_Gen_Clav_Pru(request.context, request.event, request.round)) {
        outcome.refusal = EntryRefusal::AlreadyEntered;
        outcome.notices << shell::FilledText(QString::fromUtf8("El atleta ya está en la serie %1"),
                                             {request.round});
        return outcome;
    }

    // No age shown and the event's own sex: both checks pass; no notices of the road.
    EntryRequest entry = request;
    entry.age.clear();
    entry.sex = request.event.sex;
    entry.notices = false;

    platform::Transaction tx;
    if (!tx.isActive()) {
        outcome.fail(tx.failure());
        return outcome;
    }
    outcome = recordEntry(entry);
    if (!standsInTarget(outcome))
        return outcome;
    bool deleted = false;
    if ((deleteOldRow && !deleteEntryRow(oldRow, request.tournamentName, deleted, &why)) ||
        !tx.commit(&why)) {
        outcome.fail(why);
        return outcome;
    }
    refreshProgrammeCopy(entry, outcome);
    return outcome;
}

} // namespace entries
