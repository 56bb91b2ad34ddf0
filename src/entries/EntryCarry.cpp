/*
 * Writes one value of an athlete, a team code or the bib, to his rows of a tournament in each
 * athlete entry table. Cam_Sigl maps the kind to a column, checks a bib, then runs the text from
 * carryStatement on each table inside one transaction. carryTypedBib is the way in from a grid: it
 * takes the pending bib of the record set's row and turns the outcome into true or false.
 */
#include "entries/EntryCarry.h"

#include "entries/AthleteEntries.h"
#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"

namespace entries {
namespace {

// The entry column a kind writes; nothing for any other kind.
const char* carriedColumn(int kind)
{
    switch (kind) {
    case 31:
        return "Club";
    case 11:
        return "asociacion";
    case 12:
        return "federacionpro";
    case 13:
        return "federacionnac";
    case kCarriedBib:
        return "numero";
    default:
        return nullptr;
    }
}

} // namespace

CarryOutcome Cam_Sigl(const CarryRequest& r)
{
    CarryOutcome out;
    const char* column = carriedColumn(r.kind);
    if (!column)
        return out;
    // The bib is checked before the transaction opens, so a refusal leaves every table untouched.
    if (r.kind == kCarriedBib && !r.onlyWhereEmpty)
        if (const auto bib = bibRefusal(r.value, r.tournamentKey, r.athleteKey,
                                        tournamentSharesBibs(r.tournamentName))) {
            out.result = CarryOutcome::Result::Refused;
            out.notices << *bib;
            out.reason = bib->shown(); // shown inside the grid's own message
            return out;
        }
    QString why;
    const bool ok = platform::inTransaction(
        [&](QString* error) {
            // The values are bound in the order of the statement's marks: value, athlete,
            // tournament. The first table that fails ends the loop and fails the whole carry.
            for (const QString& table : athleteEntryTables())
                if (!platform::execSql(carryStatement(r.kind, table, r.onlyWhereEmpty),
                                       {textValue(r.value), r.athleteKey, r.tournamentKey}, error))
                    return false;
            return true;
        },
        &why);
    if (!ok) {
        out.result = CarryOutcome::Result::Failed;
        out.notices << shell::FilledText(QStringLiteral("Error: %1"), {why});
        out.reason = why;
        return out;
    }
    out.result = CarryOutcome::Result::Carried;
    if (r.notices)
        out.notices << QString::fromUtf8("La Actualización se ha realizado con exito");
    return out;
}

QString carryStatement(int kind, const QString& table, bool onlyWhereEmpty)
{
    const char* column = carriedColumn(kind);
    if (!column)
        return {};
    const QString emptyOnly =
        onlyWhereEmpty ? QStringLiteral(" AND ifnull(%1, '') = ''").arg(QLatin1String(column))
                       : QString();
    // Kind 31 with onlyWhereEmpty ends in AND ifnull(Club, '') = '', so Null and empty text both
    // count as empty. Names cannot be bound as values, hence the table is quoted and the column
    // comes from the fixed list.
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE id_atl = ? AND id_tor = ?%3")
        .arg(platform::quoteIdentifier(table), QLatin1String(column), emptyOnly);
}

bool carryTypedBib(platform::Recordset& rows, const QString& tournamentKey,
                   const QString& tournamentName, QString* error)
{
    const int bib = rows.fieldIndex(u"numero");
    const int athlete = rows.fieldIndex(u"id_atl");
    if (bib < 0 || athlete < 0 || !rows.isPending(bib))
        return true;
    const QString athleteKey = rows.value(athlete).toString();
    if (athleteKey.trimmed().isEmpty())
        return true;
    // The last value turns the success notice off; onlyWhereEmpty keeps its default false, so the
    // bib is checked against other holders.
    const CarryOutcome carried = Cam_Sigl({kCarriedBib, rows.value(bib).toString(), athleteKey,
                                           tournamentKey, tournamentName, false});
    switch (carried.result) {
    case CarryOutcome::Result::Carried:
    case CarryOutcome::Result::NothingToDo:
        return true;
    case CarryOutcome::Result::Refused:
    case CarryOutcome::Result::Failed:
        break;
    }
    if (error)
        *error = carried.reason;
    return false;
}

} // namespace entries
