#include "credentials/CardAthletes.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlMatch.h"
#include "reports/TeamNames.h"
#include "spreadsheets/TournamentRoster.h"

#include <QSqlQuery>
#include <functional>

namespace credentials {
namespace {

// A card's athlete from the value of each column of `atleta` (a Null reads as empty).
CardAthlete cardAthlete(const std::function<QVariant(const QString& column)>& value)
{
    const auto text = [&](const char* column) {
        return value(QString::fromUtf8(column)).toString();
    };
    return {text("id_atl"),        text("nombre"),     text("Año"),
            text("Club"),          text("asociacion"), text("federacionpro"),
            text("federacionnac"), text("pais"),       text("foto")};
}

const QString kByName = QStringLiteral(" ORDER BY ") +
                        platform::displayOrder(QStringLiteral("nombre")) +
                        QStringLiteral(", id_atl");

std::optional<CardAthletes> athletesWhere(const platform::SqlCondition& where, QString* error)
{
    QSqlQuery query(platform::Database::connection());
    if (!platform::prepare(query,
                           QStringLiteral("SELECT * FROM atleta WHERE ") + where.sql + kByName,
                           where.params, error))
        return std::nullopt;
    if (!query.exec()) {
        if (error)
            *error = platform::refusalOf(query);
        return std::nullopt;
    }
    CardAthletes athletes;
    while (query.next())
        athletes.push_back(cardAthlete([&](const QString& column) { return query.value(column); }));
    return athletes;
}

} // namespace

CardAthletes athletesOfList(const platform::Recordset& list)
{
    CardAthletes athletes;
    athletes.reserve(list.RecordCount());
    for (int row = 0; row < list.RecordCount(); ++row)
        athletes.push_back(cardAthlete(
            [&](const QString& column) { return list.valueAt(row, list.fieldIndex(column)); }));
    return athletes;
}

std::optional<CardAthletes> athletesNamed(const QString& text, QString* error)
{
    return athletesWhere(platform::containsText(QStringLiteral("nombre"), text), error);
}

std::optional<CardAthletes> athletesOfPlace(const QString& place, QString* error)
{
    QString why;
    const std::optional<reports::NamedTeam> team = reports::teamOfName(place, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    if (!team)
        return CardAthletes();
    return athletesWhere(
        {platform::quoteIdentifier(team->column) + QStringLiteral(" = ?"), {team->code}}, error);
}

std::optional<CardAthletes> athletesOfTournament(const QString& idTor, QString* error)
{
    const auto roster =
        spreadsheets::tournamentRoster(idTor, spreadsheets::RosterOrder::Name, error);
    if (!roster)
        return std::nullopt;
    CardAthletes athletes;
    athletes.reserve(roster->size());
    for (const spreadsheets::RosterAthlete& a : *roster)
        athletes.push_back({a.id_atl, a.nombre, a.anio, a.club, a.asociacion, a.federacionpro,
                            a.federacionnac, a.pais, a.foto});
    return athletes;
}

} // namespace credentials
