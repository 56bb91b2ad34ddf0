/*
 * Plans a reduced copy of the database as an ordered list of steps and builds the SQL conditions
 * that choose rows for it. An event table and its entries table are tied by name alone, through
 * the common suffix. Several conditions look tournaments up in main.torneo, and torneo comes first
 * among the reduced tables.
 */
#include "exchange/CopySteps.h"

#include "platform/db/Sql.h"

namespace exchange {

namespace {
const QString kEntrySuffix = QStringLiteral("_tor_atl");
}

const QStringList& reducedTables()
{
    static const QStringList tables = {
        QStringLiteral("torneo"),
        QStringLiteral("lanzamiento"),
        QStringLiteral("lanzamiento_tor_atl"),
        QStringLiteral("marathon"),
        QStringLiteral("marathon_tor_atl"),
        QStringLiteral("marcha"),
        QStringLiteral("marcha_tor_atl"),
        QStringLiteral("obstaculo"),
        QStringLiteral("obstaculo_tor_atl"),
        QStringLiteral("posta"),
        QStringLiteral("posta_tor_atl"),
        QStringLiteral("prueba_de_calle"),
        QStringLiteral("prueba_de_calle_tor_atl"),
        QStringLiteral("salto"),
        QStringLiteral("salto_tor_atl"),
        QStringLiteral("Campo_a_Traves"),
        QStringLiteral("combinadas_tor_atl"),
        QStringLiteral("Campo_a_Traves_tor_atl"),
        QStringLiteral("velocidad_medio_fondo_fondo"),
        QStringLiteral("velocidad_medio_fondo_fondo_tor_atl"),
    };
    return tables;
}

bool isEventTable(const QString& table)
{
    // "salto" passes, while "salto_tor_atl" fails by its suffix and "atleta" by not being in the
    // list.
    return table.compare(QLatin1String("torneo"), Qt::CaseInsensitive) != 0 &&
           !table.endsWith(kEntrySuffix, Qt::CaseInsensitive) &&
           reducedTables().contains(table, Qt::CaseInsensitive);
}

QString entriesOfEvents(const QString& eventTable)
{
    return eventTable + kEntrySuffix;
}

std::vector<CopyStep> reductionSteps(const RowsOf& rows, bool athletes)
{
    const QStringList& leftOut = leftOutTables(); // ..., "Visor", "Claves"
    std::vector<CopyStep> steps;
    // Stops before the last two names, which get their steps further down; this relies on "Visor"
    // and "Claves" ending the list.
    for (int i = 0; i < leftOut.size() - 2; ++i)
        steps.push_back({CopyStep::LeaveOut, leftOut[i], {}});
    // The conditions are asked for while the plan is built, so one that depends on rows copied
    // earlier must look them up in its SQL.
    for (const QString& table : reducedTables())
        steps.push_back({CopyStep::Reduce, table, rows(table)});
    steps.push_back({CopyStep::LeaveOut, QStringLiteral("Visor"), {}});
    const QString atleta = QStringLiteral("atleta");
    if (athletes) {
        steps.push_back({CopyStep::Athletes, atleta, {}});
        steps.push_back({CopyStep::LeaveOut, QStringLiteral("Claves"), {}});
    } else {
        steps.push_back({CopyStep::LeaveOut, QStringLiteral("Claves"), {}});
        steps.push_back({CopyStep::LeaveOut, atleta, {}});
    }
    return steps;
}

platform::SqlCondition entriesOfCopiedTournaments()
{
    return {QStringLiteral("id_tor IN (SELECT id_tor FROM main.torneo)"), {}};
}

platform::SqlCondition eventsWithCopiedEntries(const QString& eventTable)
{
    // An event is chosen through its entries in the working file: for "salto", the id_pru values
    // that salto_tor_atl holds for tournaments in main.torneo.
    return {QStringLiteral("id_pru IN (SELECT E.id_pru FROM %2.%1 E "
                           "WHERE E.id_tor IN (SELECT id_tor FROM main.torneo))")
                .arg(platform::quoteIdentifier(entriesOfEvents(eventTable)), kWorkingFile),
            {}};
}

platform::SqlCondition eventsOfTournament(const QString& idTor)
{
    // The dash closes the tournament's number: "1-" does not take in the events of tournament 12.
    return platform::keyPrefix(QStringLiteral("id_pru"), idTor + u'-');
}

} // namespace exchange
