#include "sheets/TeamLevel.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "tournaments/CurrentTournament.h"

#include <QSqlQuery>

namespace sheets {

TeamLevel teamLevel(const QString& tipoEquipo)
{
    const QString upper = tipoEquipo.toUpper();
    if (upper == QLatin1String("CLUB"))
        return TeamLevel::Club;
    if (upper == QStringLiteral("ASOCIACIÓN"))
        return TeamLevel::Asociacion;
    if (upper == QStringLiteral("FEDERACIÓN PROVINCIAL"))
        return TeamLevel::FederacionProvincial;
    if (upper == QStringLiteral("FEDERACIÓN NACIONAL"))
        return TeamLevel::FederacionNacional;
    return TeamLevel::Other;
}

TournamentLevels tournamentLevels(const QString& idTor)
{
    QSqlQuery query(platform::Database::connection());
    TournamentLevels levels;
    if (platform::prepare(query,
                          QStringLiteral("SELECT tipo_equipo, tipo_nivel FROM torneo "
                                         "WHERE id_tor = ? LIMIT 1"),
                          {idTor}) &&
        query.exec() && query.next()) {
        levels.team = teamLevel(query.value(0).toString());
        levels.level = query.value(1).toString();
    }
    return levels;
}

TournamentLevels currentTournamentLevels()
{
    const tournaments::Tournament current = tournaments::currentTournament();
    return current.exists ? tournamentLevels(current.id_tor) : TournamentLevels();
}

std::optional<TeamTable> teamTable(TeamLevel level)
{
    switch (level) {
    case TeamLevel::Club:
        return TeamTable{QStringLiteral("club"), QStringLiteral("Club"), QStringLiteral("Id_Clu")};
    case TeamLevel::Asociacion:
        return TeamTable{QStringLiteral("asociacion"), QStringLiteral("Asociacion"),
                         QStringLiteral("Id_Aso")};
    case TeamLevel::FederacionProvincial:
        return TeamTable{QStringLiteral("federacionpro"), QStringLiteral("Federacion_Provincial"),
                         QStringLiteral("Id_Fed")};
    case TeamLevel::FederacionNacional:
        return TeamTable{QStringLiteral("federacionnac"), QStringLiteral("Federacion_Nacional"),
                         QStringLiteral("Id_Fed")};
    case TeamLevel::Other:
        break;
    }
    return std::nullopt;
}

QStringList teamBoxesBelow(TeamLevel level)
{
    switch (level) {
    case TeamLevel::Asociacion:
        return {QStringLiteral("club")};
    case TeamLevel::FederacionProvincial:
        return {QStringLiteral("club"), QStringLiteral("Aso")};
    case TeamLevel::FederacionNacional:
        return {QStringLiteral("club"), QStringLiteral("Aso"), QStringLiteral("FedPro")};
    case TeamLevel::Club:
    case TeamLevel::Other:
        break;
    }
    return {};
}

} // namespace sheets
