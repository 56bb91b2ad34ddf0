/*
 * Finds the entry behind a ranked mark and words it for the details box. rankingRowDetails takes
 * the mark and its holder from the current row and hands them to markDetails, which narrows the
 * ranking's own selection to that pair and reads a single row. markDetailsText then turns the row
 * into lines, looking up the names of place and team codes as it goes. The column helpers choose
 * an expression by family, but the select list keeps the same ten positions, which markDetails
 * reads by number.
 */
#include "marks/MarkDetails.h"

#include "entries/TeamCodeNames.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/text/MarkValue.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace marks {
namespace {

// Races have one wind for the event, jumps one for each entry. Other families select an empty
// text, so that the later columns keep their numbers.
QString windColumn(Family family)
{
    if (family == Family::Flat || family == Family::Hurdles)
        return QStringLiteral("P.viento");
    if (family == Family::Jumps)
        return QStringLiteral("PTA.viento");
    return QStringLiteral("''");
}

QString roundColumn(Family family)
{
    if (family == Family::Combined)
        return QStringLiteral("PTA.resumen");
    if (isCourse(family))
        return QStringLiteral("''");
    return QStringLiteral("P.ser_semi_final");
}

// NULL and empty text come out alike. The tournament kind is read without this helper, because
// markDetailsText treats its NULL as a case of its own.
QString text(const QSqlQuery& q, int column)
{
    const QVariant v = q.value(column);
    return v.isNull() ? QString() : v.toString();
}

// A code without a known name gives an empty text, and its line then shows the code alone.
QString nameOf(entries::TeamCode kind, const QString& code)
{
    return entries::teamCodeName(kind, code).value_or(QString());
}

} // namespace

MarkDetailsLookup markDetails(const Statement& statement, bool annual, const QVariant& mark,
                              const QVariant& who)
{
    MarkDetailsLookup lookup;
    // Only a mark with a value is ranked: a code ("DNF"), zero or nothing has no details.
    if (mark.isNull() || !platform::markValue(mark.toString()) || statement.where.sql.isEmpty())
        return lookup;
    const Family family = statement.family;
    const QString date = dateColumn(family);
    // Keeps the first five characters, "14/03" of "14/03/2024".
    const QString shownDate = annual ? QStringLiteral("substr(%1, 1, 5)").arg(date) : date;
    // The selection's SQL must bring its FROM and an open WHERE, as further conditions are joined
    // on with AND. The order uses the whole date even when a shortened one is shown, and rowid
    // settles equal dates, so repeated calls give the same entry.
    const QString sql =
        QStringLiteral("SELECT %1, PTA.Club, PTA.asociacion, PTA.federacionpro, "
                       "PTA.federacionnac, T.Lugar, %2, %3, PTA.observacion, T.Automatico ")
            .arg(windColumn(family), roundColumn(family), shownDate) +
        // The list's joins run in a fixed order, from the event's name, which suits a list
        // of all its marks; one athlete's entry is found fastest from the athlete's key,
        // so here the database chooses the order.
        QString(statement.where.sql)
            .replace(QStringLiteral(" CROSS JOIN "), QStringLiteral(" JOIN ")) +
        // A relay team is its name: another team with the same mark is not this one.
        (family == Family::Relays ? QStringLiteral(" AND PTA.marca = ? AND PTA.Nombre = ?")
                                  : QStringLiteral(" AND PTA.marca = ? AND PTA.id_atl = ?")) +
        QStringLiteral(" ORDER BY DateKey(%1) NULLS LAST, PTA.rowid LIMIT 1").arg(date);
    // The selection's own parameters come first, then mark and holder, in the order of their
    // placeholders in the text.
    QVariantList params = statement.where.params;
    params << mark.toString() << who;
    QSqlQuery q(platform::Database::connection());
    if (!platform::prepare(q, sql, params, &lookup.error) || !q.exec()) {
        // A failed prepare may have filled the error already; a failed execution has not, so its
        // message is fetched from the query.
        if (lookup.error.isEmpty())
            lookup.error = platform::refusalOf(q);
        lookup.status = MarkDetailsLookup::Status::Failed;
        return lookup;
    }
    // No matching entry is not an error: the status stays None.
    if (!q.next())
        return lookup;
    MarkDetailsRow& row = lookup.row;
    row.wind = text(q, 0);
    row.club = text(q, 1);
    row.association = text(q, 2);
    row.provincialFederation = text(q, 3);
    row.nationalFederation = text(q, 4);
    row.place = text(q, 5);
    row.round = text(q, 6);
    row.date = text(q, 7);
    row.remark = text(q, 8);
    row.kind = q.value(9);
    lookup.status = MarkDetailsLookup::Status::Found;
    return lookup;
}

MarkDetailsLookup rankingRowDetails(const Statement& statement, bool annual,
                                    const platform::Recordset& rows)
{
    // A closed recordset, one standing before the first or after the last row, or one with fewer
    // than two columns has no row to look up.
    if (!rows.isOpen() || rows.isEOF() || rows.isBOF() || rows.fieldCount() < 2)
        return {};
    const bool relay = statement.family == Family::Relays;
    // The team name is taken by position, the athlete key by column name.
    const QVariant who = relay ? rows.value(1) : rows.value(u"id_Atl");
    return markDetails(statement, annual, rows.value(0), who);
}

QString markDetailsText(const MarkDetailsRow& row, bool relay)
{
    using entries::TeamCode;
    using shell::Rut_Traducir_Texto;
    QString origin;
    // Without a kind there is no hint to give, so the remark takes its line. A kind other than "X"
    // gets the wording for hand-entered marks.
    if (row.kind.isNull())
        origin = row.remark;
    else if (row.kind.toString() == QLatin1String("X"))
        origin = relay ? QStringLiteral("X: EL REGISTRO SE PUEDE MODIFICAR DESDE EL TORNEO")
                       : QStringLiteral("X: Modifique este registro a traves del torneo");
    else
        origin = relay ? QStringLiteral("-: EL REGISTRO SE PUEDE MODIFICAR A TRAVES DEL BOTON "
                                        "ACTUALIZAR")
                       : QStringLiteral("-: Modifique este registro a traves de menu Actualizar");
    const auto label = [](const char* key) {
        return Rut_Traducir_Texto(QString::fromLatin1(key)) + u' ';
    };
    const QStringList lines{
        label("Sigla-Lugar:") + row.place + u' ' + placeDescription(row.place).value_or(QString()),
        label("Club:") + row.club + nameOf(TeamCode::Club, row.club),
        label("Asociacion:") + row.association + nameOf(TeamCode::Association, row.association),
        label("Fed.Provincial:") + row.provincialFederation +
            nameOf(TeamCode::ProvincialFederation, row.provincialFederation),
        label("Fed.Nacional:") + row.nationalFederation + u' ' +
            nameOf(TeamCode::NationalFederation, row.nationalFederation),
        label("Viento:") + row.wind,
        label("Serie:") + row.round,
        label("Fecha:") + row.date,
        Rut_Traducir_Texto(origin).toLower(),
    };
    QString all;
    for (const QString& line : lines)
        all += line + QStringLiteral("\r\n");
    return all;
}

// An empty description is filtered out in the query, so it gives the same result as an unknown
// code.
std::optional<QString> placeDescription(const QString& code)
{
    const auto description = platform::scalar(
        QStringLiteral("SELECT Informacion FROM Lugar WHERE Informacion <> '' AND Nombre = ?"),
        {code});
    if (!description)
        return std::nullopt;
    return description->toString();
}

} // namespace marks
