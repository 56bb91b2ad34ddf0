#include "entries/EntryDeletion.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "shell/EventLog.h"
#include "shell/FormAten.h"

namespace entries {
namespace {

using platform::quoteIdentifier;

// The row a grid row stands for, read from its own table.
struct StoredRow {
    QString type;
    TypeTables tables;
    QString id_pru;
    QString athlete; // the athlete, or a team's first member
    QString name;    // the athlete's name, or the team's
};

std::optional<StoredRow> readRow(const EntryRowRef& ref, QString* error)
{
    StoredRow row;
    row.type = eventTypeOfName(ref.event).value_or(QString());
    row.tables = tablesOfType(row.type);
    if (row.tables.entries.isEmpty())
        return std::nullopt;
    const bool relay = row.type == tipo::kPosta;
    bool found = false;
    const platform::SqlCondition where = platform::sameRow({ref.rowid, ref.key});
    const bool read = eachRow(
        QStringLiteral("SELECT id_pru, %1 FROM %2 WHERE %3")
            .arg(relay ? QStringLiteral("id_atl_1, Nombre") : QStringLiteral("id_atl"),
                 quoteIdentifier(row.tables.entries), where.sql),
        where.params,
        [&](const QSqlQuery& q) {
            found = true;
            row.id_pru = q.value(0).toString();
            row.athlete = q.value(1).toString();
            if (relay)
                row.name = q.value(2).toString();
        },
        error);
    if (!read || !found)
        return std::nullopt;
    if (!relay)
        row.name = platform::scalar(QStringLiteral("SELECT nombre FROM atleta WHERE id_atl = ?"),
                                    {row.athlete})
                       .value_or(QVariant())
                       .toString();
    return row;
}

// The key of the "Final_A" round of the event of `id_pru` (round labels hold no "-").
QString finalAKey(const QString& id_pru)
{
    return id_pru.left(id_pru.lastIndexOf(u'-') + 1) + kFinalA;
}

// Rut_Pru_Mis_Fec: the events of the tournament the athlete takes part in on the date of
// the event's "Final_A" row; nothing without such a row or date.
std::optional<shell::FilledText> sameDateNotice(const StoredRow& row, const QString& tournamentKey)
{
    if (row.tables.events.isEmpty())
        return std::nullopt;
    const QString date = platform::scalar(QStringLiteral("SELECT fecha FROM %1 WHERE id_pru = ?")
                                              .arg(quoteIdentifier(row.tables.events)),
                                          {finalAKey(row.id_pru)})
                             .value_or(QVariant())
                             .toString();
    if (date.isEmpty())
        return std::nullopt;
    static const char* const tables[] = {"Campo_a_Traves",
                                         "lanzamiento",
                                         "marathon",
                                         "marcha",
                                         "obstaculo",
                                         "salto",
                                         "velocidad_medio_fondo_fondo",
                                         "prueba_de_calle"};
    QString list;
    for (const char* table : tables) {
        const QString events = QString::fromLatin1(table);
        eachRow(QStringLiteral("SELECT P.nombre FROM %1 P JOIN %2 PTA ON P.id_pru = PTA.id_pru "
                               "WHERE PTA.id_atl = ? AND PTA.id_tor = ? AND P.fecha = ? "
                               "GROUP BY P.fecha, P.nombre ORDER BY min(PTA.rowid)")
                    .arg(quoteIdentifier(events), quoteIdentifier(events + "_tor_atl")),
                {row.athlete, tournamentKey, date},
                [&](const QSqlQuery& q) { list += q.value(0).toString() + u'/'; });
    }
    if (list.isEmpty())
        return std::nullopt;
    return shell::FilledText(QStringLiteral("%1 participa en las pruebas: %2 que se realizan "),
                             {row.name, list});
}

// Deletes the event rows matching `where` when no entry matching it is left.
bool deleteEmptyEventRows(const TypeTables& tables, const platform::SqlCondition& where,
                          QString* error)
{
    QString why;
    const bool left = platform::scalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1")
                                           .arg(quoteIdentifier(tables.entries), where.sql),
                                       where.params, &why)
                          .has_value();
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    return left || platform::execSql(QStringLiteral("DELETE FROM %1 WHERE %2")
                                         .arg(quoteIdentifier(tables.events), where.sql),
                                     where.params, error);
}

// The athlete's entries in the sub-events of one combined event, and the sub-event rows
// no athlete is left in. The key followed by "-" reaches no other combined event whose
// name begins with this one's ("Pentathlon" and "Pentathlon Lan.").
bool deleteSubEvents(const StoredRow& row, QString* error)
{
    const platform::SqlCondition subEvents =
        platform::keyPrefix(QStringLiteral("id_pru"), row.id_pru + u'-');
    for (const QString& type :
         {tipo::kMarcha, tipo::kVelocidad, tipo::kSalto, tipo::kLanzamiento, tipo::kObstaculo}) {
        const TypeTables tables = tablesOfType(type);
        if (!platform::execSql(QStringLiteral("DELETE FROM %1 WHERE %2 AND id_atl = ?")
                                   .arg(quoteIdentifier(tables.entries), subEvents.sql),
                               subEvents.params + QVariantList{row.athlete}, error) ||
            !deleteEmptyEventRows(tables, subEvents, error))
            return false;
    }
    return true;
}

bool deleteStoredRow(const StoredRow& row, const EntryRowRef& ref, QString* error)
{
    if (row.type == tipo::kCombinada && !deleteSubEvents(row, error))
        return false;
    const platform::SqlCondition where = platform::sameRow({ref.rowid, ref.key});
    if (!platform::execSqlOneRow(QStringLiteral("DELETE FROM %1 WHERE %2")
                                     .arg(quoteIdentifier(row.tables.entries), where.sql),
                                 where.params, error))
        return false;
    if (row.tables.events.isEmpty())
        return true;
    return deleteEmptyEventRows(row.tables, {QStringLiteral("id_pru = ?"), {row.id_pru}}, error);
}

bool deleteRead(const std::optional<StoredRow>& row, const EntryRowRef& ref,
                const QString& tournamentName, bool& deleted, QString* error)
{
    deleted = false;
    if (!row)
        return true;
    if (!deleteStoredRow(*row, ref, error))
        return false;
    shell::logEvent(QStringLiteral("Elimina al atleta"),
                    row->name + QStringLiteral(" - ") + tournamentName);
    deleted = true;
    return true;
}

DeletionOutcome failedDeletion(DeletionOutcome out, const QString& reason)
{
    out.result = DeletionOutcome::Result::Failed;
    out.notices << shell::FilledText(QStringLiteral("Error: %1"), {reason});
    return out;
}

} // namespace

bool deleteEntryRow(const EntryRowRef& ref, const QString& tournamentName, bool& deleted,
                    QString* error)
{
    QString why;
    const auto row = readRow(ref, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    return deleteRead(row, ref, tournamentName, deleted, error);
}

DeletionOutcome Rut_Eliminar_Atleta(const DeletionRequest& request)
{
    DeletionOutcome out;
    QString why;
    const auto row = readRow(request.row, &why);
    if (!why.isEmpty())
        return failedDeletion(out, why);
    // Another program deleted the row since the grid read it, gave its rowid to another
    // athlete's entry or changed its key: no one is deleted for it, and the user is told.
    if (!row &&
        !tablesOfType(eventTypeOfName(request.row.event).value_or(QString())).entries.isEmpty()) {
        out.notices << shell::FilledText(QStringLiteral("Error: %1"),
                                         {platform::rowGoneSinceRead(request.shownName)});
        return out;
    }
    if (row && request.notices)
        if (const auto notice = sameDateNotice(*row, request.tournamentKey))
            out.notices << *notice;

    bool deleted = false;
    if (!platform::inTransaction(
            [&](QString* error) {
                return deleteRead(row, request.row, request.tournamentName, deleted, error);
            },
            &why))
        return failedDeletion(out, why);
    out.result =
        deleted ? DeletionOutcome::Result::Deleted : DeletionOutcome::Result::NothingDeleted;
    return out;
}

DeletionOutcome Rut_Eli_Pru_Act(const EventDeletionRequest& request)
{
    DeletionOutcome out;
    bool any = false;
    QString why;
    const bool ok = platform::inTransaction(
        [&](QString* error) {
            for (const platform::RowAsRead& row : request.rows) {
                bool deleted = false;
                if (!deleteEntryRow({request.event, row.rowid, row.key}, request.tournamentName,
                                    deleted, error))
                    return false;
                any = any || deleted;
            }
            return true;
        },
        &why);
    if (!ok)
        return failedDeletion(out, why);
    out.result = any ? DeletionOutcome::Result::Deleted : DeletionOutcome::Result::NothingDeleted;
    return out;
}

DeletionOutcome Eliminar_Prueba_Actual(const EventDeletionRequest& request)
{
    if (!shell::question(
            QString::fromUtf8("¿ Desea eliminar a todos los atletas inscriptos en esta prueba ?")))
        return {};
    return Rut_Eli_Pru_Act(request);
}

} // namespace entries
