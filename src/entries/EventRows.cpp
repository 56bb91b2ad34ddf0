#include "entries/EventRows.h"

#include "entries/EntrySql.h"
#include "entries/EntryTables.h"
#include "entries/EventRowNames.h"
#include "entries/EventTypes.h"
#include "platform/db/Sql.h"
#include "platform/text/Jet.h"

namespace entries {
namespace {

const QString kGenericWalk = QStringLiteral("Marcha");

bool hasRound(const QString& eventType)
{
    return eventType == tipo::kVelocidad || eventType == tipo::kObstaculo ||
           eventType == tipo::kSalto || eventType == tipo::kLanzamiento ||
           eventType == tipo::kPosta;
}

// The course length a new row of a walk or road event receives, or nothing.
std::optional<QString> courseDistance(const QString& eventType, const EntryRequest& r)
{
    const QString& name = r.event.event;
    if (eventType == tipo::kMarathon) {
        if (name == QLatin1String("Marathon"))
            return QStringLiteral("42 KMS");
        if (name == QLatin1String("Media Marathon"))
            return QStringLiteral("21 KMS");
        return std::nullopt;
    }
    // A walk's distance belongs only to the walk of free distance.
    if (eventType == tipo::kMarcha && name != kGenericWalk)
        return std::nullopt;
    if (r.distance.isEmpty())
        return std::nullopt;
    return r.distance;
}

std::vector<ColumnValue> newRowValues(const QString& eventType, const EntryRequest& r,
                                      const QString& key)
{
    std::vector<ColumnValue> values{{"id_pru", key},
                                    {"categoria", r.event.category},
                                    {"fecha", eventRowDate(r)},
                                    {"hora", eventRowHour(r)}};
    if (hasRound(eventType))
        values.push_back({"ser_semi_final", entryRound(r)});
    if (isTimedType(eventType))
        values.push_back({"crono", r.event.timing});

    const bool importedWalk = eventType == tipo::kMarcha && r.mode == EntryMode::ResultsImport;
    const bool named = eventType == tipo::kVelocidad || eventType == tipo::kObstaculo ||
                       eventType == tipo::kSalto || eventType == tipo::kLanzamiento ||
                       (eventType == tipo::kMarcha && !importedWalk);
    // The entries list's spelling: the row's name is the one its seeds are read under
    // (seedEventName), and a row made from the results window names the event as one made
    // from the entries window does.
    const QString name = entriesListName(r.event.category, r.event.sex, r.event.event);
    if (named) {
        const EventRowNames names = eventRowNames(eventType, name);
        values.push_back({"nombre", names.nombre});
        values.push_back({"combinada", names.combinada});
    } else {
        values.push_back({"nombre", name});
    }

    if (const auto distance = courseDistance(eventType, r))
        values.push_back({"distancia", *distance});
    if (eventType == tipo::kMarcha && r.event.event == kGenericWalk && !r.trackOrRoad.isEmpty())
        values.push_back({"pista_calle", r.trackOrRoad});
    return values;
}

// The walk of free distance takes the distance and flag of every entry that gives them.
bool updateGenericWalk(const EntryRequest& r, const QString& key, QString* error)
{
    if (r.event.event != kGenericWalk)
        return true;
    if (!r.distance.isEmpty() &&
        !platform::execSql(QStringLiteral("UPDATE marcha SET distancia = ? WHERE id_pru = ?"),
                           {r.distance, key}, error))
        return false;
    return r.trackOrRoad.isEmpty() ||
           platform::execSql(QStringLiteral("UPDATE marcha SET pista_calle = ? WHERE id_pru = ?"),
                             {r.trackOrRoad, key}, error);
}

} // namespace

QString entryRound(const EntryRequest& request)
{
    return request.context == kContextResults ? request.round : kFinalA;
}

namespace {

// Whether the request's date is a day of its tournament; without readable tournament
// dates it is taken as it stands.
bool dayOfTournament(const EntryRequest& request)
{
    const auto start = platform::parseStoredDate(request.tournamentStart);
    const auto end = platform::parseStoredDate(request.tournamentEnd);
    if (!start || !end)
        return true;
    const auto day = platform::parseStoredDate(request.date);
    return day && *start <= *day && *day <= *end;
}

} // namespace

QString eventRowDate(const EntryRequest& request)
{
    return request.date.isEmpty() || !dayOfTournament(request) ? request.tournamentStart
                                                               : request.date;
}

QString eventRowHour(const EntryRequest& request)
{
    return request.date.isEmpty() || dayOfTournament(request) ? request.hour : QString();
}

bool ensureEventRow(const QString& eventType, const EntryRequest& request, const QString& key,
                    QString* error)
{
    const QString table = tablesOfType(eventType).events;
    if (table.isEmpty()) {
        if (error)
            *error = QStringLiteral("tipo de prueba sin tabla de pruebas: ") + eventType;
        return false;
    }
    QString why;
    const auto found = platform::scalar(
        QStringLiteral("SELECT 1 FROM %1 WHERE id_pru = ?").arg(platform::quoteIdentifier(table)),
        {key}, &why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return false;
    }
    if (found)
        return eventType != tipo::kMarcha || updateGenericWalk(request, key, error);
    return insertRow(table, newRowValues(eventType, request, key), error);
}

} // namespace entries
