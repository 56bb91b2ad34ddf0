/*
 * Answers questions about one athlete's entries by querying the entry tables, and writes nothing.
 * A bib typed in a grid goes from gridBibRefusal to bibRefusal and on to bibHeldByAnother, which
 * compares bibs by the rule of bibIdentity. Looking up the athlete's own bib and listing his
 * events are separate queries, and each walks the tables in a fixed order that shows in its
 * result.
 */
#include "entries/AthleteEntries.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/text/CaseFold.h"
#include "platform/text/EntryFormat.h"
#include "platform/text/Jet.h"

namespace entries {

using platform::quoteIdentifier;

QString bibIdentity(const QString& bib)
{
    if (!platform::digitsOnly(bib))
        return platform::folded(bib);
    // The loop stops before the last character, so a bib of zeros keeps one: "007" gives "7" and
    // "000" gives "0".
    qsizetype first = 0;
    while (first < bib.size() - 1 && bib.at(first) == u'0')
        ++first;
    return bib.mid(first);
}

bool bibHeldByAnother(const QString& bib, const QString& tournamentKey, const QString& athleteKey)
{
    if (bib.isEmpty())
        return false;
    // Every row of every table counts, not only the first one a table returns. A bib of
    // digits is also held as its number with zeros in front ("007" for "7"): those bibs all
    // begin with a zero, a short range of the index, where their digits after the zeros
    // are compared.
    const bool digits = platform::digitsOnly(bib);
    const QString number = bibIdentity(bib);
    // The placeholders are positional, so each probe added here must be followed at once by its
    // own three values.
    QStringList probes;
    QVariantList params;
    for (const QString& table : athleteEntryTables()) {
        const QString from =
            QStringLiteral("SELECT 1 FROM %1 WHERE id_tor = ? AND id_atl <> ? AND ")
                .arg(quoteIdentifier(table));
        // For digits this probe looks for the bare number: a typed "007" searches for "7", and the
        // second probe finds "07" or "0007".
        probes << from + QStringLiteral("numero = ?");
        params << tournamentKey << athleteKey << (digits ? number : bib);
        if (!digits)
            continue;
        // For "0" both trimmed sides are empty texts, so a stored "000" matches as well.
        probes << from + QStringLiteral("numero >= '0' AND numero < '1' AND "
                                        "ltrim(numero, '0') = ltrim(?, '0')");
        params << tournamentKey << athleteKey << number;
    }
    // EXISTS needs only one matching row, so the database can stop at the first. When no value
    // comes back, the answer is false.
    return platform::scalar(QStringLiteral("SELECT EXISTS (") +
                                probes.join(QLatin1String(" UNION ALL ")) + u')',
                            params)
        .value_or(QVariant(0))
        .toBool();
}

std::optional<shell::FilledText> bibRefusal(const QString& bib, const QString& tournamentKey,
                                            const QString& athleteKey, bool sharedBibs)
{
    // The cheap tests stand first, so the tables are queried only for a real athlete in a
    // tournament that does not share bibs.
    if (athleteKey.trimmed().isEmpty() || sharedBibs ||
        !bibHeldByAnother(bib, tournamentKey, athleteKey))
        return std::nullopt;
    return shell::FilledText(
        QStringLiteral("El Numero de Competidor Pertenece a Otro Atleta. Numero: %1"), {bib});
}

shell::FilledText gridBibRefusal(const platform::Recordset& rows, int row, const QString& bib,
                                 const QString& tournamentKey, const QString& tournamentName)
{
    const int athlete = rows.fieldIndex(u"id_atl");
    // A set of rows without the `id_atl` field has no athlete to compare, so its bib is accepted.
    if (athlete < 0)
        return {};
    return bibRefusal(bib, tournamentKey, rows.valueAt(row, athlete).toString(),
                      tournamentSharesBibs(tournamentName))
        .value_or(shell::FilledText());
}

bool tournamentSharesBibs(const QString& tournamentName)
{
    return tournamentName.toUpper().contains(QLatin1String("DUDAZ"));
}

QString Rut_Bus_Num_Atl(const QString& athleteKey, const QString& tournamentKey)
{
    // The order decides which bib is returned when an athlete's entries differ between tables, so
    // moving a name changes results.
    static const char* const order[] = {"velocidad_medio_fondo_fondo_tor_atl",
                                        "obstaculo_tor_atl",
                                        "marcha_tor_atl",
                                        "marathon_tor_atl",
                                        "Campo_a_Traves_tor_atl",
                                        "prueba_de_calle_tor_atl",
                                        "combinadas_tor_atl",
                                        "lanzamiento_tor_atl",
                                        "salto_tor_atl"};
    for (const char* table : order) {
        const auto bib =
            platform::scalar(QStringLiteral("SELECT numero FROM %1 WHERE id_atl = ? AND id_tor = ? "
                                            "ORDER BY rowid LIMIT 1")
                                 .arg(quoteIdentifier(QString::fromLatin1(table))),
                             {athleteKey, tournamentKey});
        // An entry ends the search even when its bib is empty; later tables are not asked.
        if (bib)
            return bib->toString();
    }
    return {};
}

QStringList athleteEventNames(const QString& athleteKey, const QString& tournamentKey)
{
    QStringList names;
    for (const QString& entryTable : athleteEntryTables()) {
        QString sql;
        // Combined events keep their name in the entry row itself, so this table needs no join.
        if (entryTable == QLatin1String("combinadas_tor_atl")) {
            sql = QStringLiteral("SELECT nombre FROM combinadas_tor_atl WHERE id_atl = ? AND "
                                 "id_tor = ? GROUP BY nombre ORDER BY min(rowid)");
        } else {
            // The event table is named like the entry table without its ending: "salto_tor_atl"
            // gives "salto".
            const QString eventTable = entryTable.chopped(QStringLiteral("_tor_atl").size());
            // Grouping lists a name once for this table, and the smallest rowid puts the names in
            // the order they were first entered.
            sql = QStringLiteral("SELECT P.nombre FROM %1 PTA JOIN %2 P ON P.id_pru = PTA.id_pru "
                                 "WHERE PTA.id_atl = ? AND PTA.id_tor = ? "
                                 "GROUP BY P.nombre ORDER BY min(PTA.rowid)")
                      .arg(quoteIdentifier(entryTable), quoteIdentifier(eventTable));
        }
        eachRow(sql, {athleteKey, tournamentKey},
                [&](const QSqlQuery& q) { names << q.value(0).toString(); });
    }
    return names;
}

std::optional<shell::FilledText> eventsPerAthleteWarning(const QString& athleteName,
                                                         const QStringList& eventNames,
                                                         const QString& limit)
{
    // With the limit "3", two events give no warning and three do: the warning comes on reaching
    // the limit, not on passing it.
    if (limit.isEmpty() || platform::jetVal(limit) > eventNames.size())
        return std::nullopt;
    QString list;
    // Each name is followed by a slash, the last one too: "100/200/".
    for (const QString& name : eventNames)
        list += name + u'/';
    return shell::FilledText(QStringLiteral("%1 participa en las pruebas: %2 Total: %3 Limite: %4"),
                             {athleteName, list, QString::number(eventNames.size()), limit});
}

} // namespace entries
