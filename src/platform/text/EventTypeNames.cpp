/*
 * Sorts events into types by their names, with one ordered pattern table for entries and one for
 * results. Each public type lookup first asks a cache of the calling thread; on a miss typeOfName
 * walks the whole table and the answer is kept. The last matching group wins, so the order of the
 * groups is part of the rule.
 */
#include "platform/text/EventTypeNames.h"

#include "platform/text/KeptByName.h"
#include "platform/text/NamePattern.h"

#include <span>

namespace platform {
namespace {

// `type` refers to a tipo constant, so building a table copies no string; typeOfName takes its
// copy on a match.
struct TypeGroup {
    const QString& type;
    std::initializer_list<const char*> patterns;
};

// Every group is tested; a later match overrides an earlier one.
std::optional<QString> typeOfName(const QString& eventName, std::span<const TypeGroup> groups)
{
    std::optional<QString> type;
    // There is no break on a match: in the results table "Posta 4x50" is first VELOCIDAD through
    // "*50", then Posta through "*Posta*". With kPosta placed above kVelocidad it would end as
    // VELOCIDAD.
    for (const TypeGroup& group : groups)
        if (matchesAnyName(eventName, group.patterns))
            type = group.type;
    return type;
}

std::optional<QString> matchedEventType(const QString& eventName)
{
    static const TypeGroup groups[] = {
        {tipo::kVelocidad,
         {"50",          "60",         "75",       "80",       "100",          "150",
          "200",         "300",        "400",      "500",      "600",          "800",
          "1000",        "1200",       "1500",     "2000",     "2400",         "3000",
          "5000",        "10000",      "20000",    "1 Hora",   "1Hs en Pista", "20Km en Pista",
          "Ruta 5K",     "Ruta 10K",   "Ruta 21K", "Ruta 42K", "Km Vertical",  "Trail Classic",
          "Short trail", "Long trail", "*Milla",   "*-60",     "*-80",         "*-100",
          "*-150",       "*-200",      "*-400",    "*-600",    "*-800",        "*-1000",
          "*-1200",      "*-1500"}},
        {tipo::kObstaculo, {"*C/V", "*C/Obst"}},
        {tipo::kSalto, {"*Alto", "*Largo", "*Triple", "*Garrocha"}},
        {tipo::kLanzamiento,
         {"*Martelete", "*Martillo Adaptado", "*Bala", "*Disco", "*Jabalina", "*Martillo",
          "*Pelota de Beisbol"}},
        {tipo::kMarcha, {"*Marcha*"}},
        {tipo::kPosta, {"*Posta*"}},
        {tipo::kCombinada, {"*hlon", "*hlon Lan."}},
        {tipo::kPruebaCalle, {"Pruebas Calle*"}},
        {tipo::kMarathon, {"*Marathon", "Carrera Montaña*"}},
        {tipo::kCampoATraves, {"*Campo a Traves*"}},
    };
    return typeOfName(eventName, groups);
}

// The two tables are kept apart by hand: here "*Largo" and "*Triple" fall under kSaltoViento, and
// "*-Pesa" is listed only here. A pattern added to one does not reach the other.
std::optional<QString> matchedResultsEventType(const QString& eventName)
{
    // The patterns with a leading "*-" take the track sub-events of combined events; road,
    // trail and vertical-kilometre names load as track events.
    static const TypeGroup groups[] = {
        {tipo::kVelocidad,
         {"2400",      "*-600",    "*Milla*",  "*-800",        "*-200",         "1000",
          "*-1000",    "*-100",    "*-400",    "*-1500",       "*50",           "*-60",
          "60",        "*-80",     "80",       "150",          "100",           "200",
          "300",       "400",      "500",      "600",          "800",           "1200",
          "1500",      "2000",     "3000",     "5000",         "10000",         "20000",
          "1 Hora",    "75",       "*-1200",   "1Hs en Pista", "20Km en Pista", "Ruta 10K",
          "Ruta 5K",   "Ruta 21K", "Ruta 42K", "Km Vertical",  "Trail Classic", "Short trail",
          "Long trail"}},
        {tipo::kObstaculo, {"*C/V*", "*C/Obst"}},
        {tipo::kSalto, {"*Alto", "*Garrocha"}},
        {tipo::kSaltoViento, {"*Largo", "*Triple"}},
        {tipo::kLanzamiento,
         {"*Martelete", "*Martillo Adaptado", "*Jabalina", "*Bala", "*Disco", "*Martillo",
          "*Pelota de Beisbol", "*-Pesa"}},
        {tipo::kMarcha, {"*Marcha*"}},
        {tipo::kPosta, {"*Posta*"}},
        {tipo::kCombinada, {"*thlon", "*thlon Lan."}},
        {tipo::kPruebaCalle, {"Pruebas Calle*"}},
        {tipo::kMarathon, {"*Marathon", "Carrera Montaña*"}},
        {tipo::kCampoATraves, {"*Campo a Traves*"}},
    };
    return typeOfName(eventName, groups);
}

} // namespace

// Both types are asked for every row of an import, several times over (how its marks read,
// which way they improve, their format), and for every mark SQL orders: kept by name.
std::optional<QString> eventTypeOfName(const QString& eventName)
{
    // A name in no group is kept too, as an empty optional, so asking again does not walk the
    // table.
    thread_local QHash<QString, std::optional<QString>> kept;
    return keptByName(kept, eventName, [&eventName] { return matchedEventType(eventName); });
}

std::optional<QString> resultsEventType(const QString& eventName)
{
    // Not shared with eventTypeOfName: a name ending in "Largo" is SALTO there and SALTO VIENTO
    // here, so one cache would give whichever was asked first.
    thread_local QHash<QString, std::optional<QString>> kept;
    return keptByName(kept, eventName,
                      [&eventName] { return matchedResultsEventType(eventName); });
}

bool isCombinedSubEvent(const QString& eventName)
{
    // The hyphen marks the part: "Decathlon" alone does not match. "Pentathlon Lan.-Bala" needs
    // the second pattern, as " Lan." stands before its hyphen.
    return matchesAnyName(eventName, {"*thlon-*", "*thlon Lan.-*"});
}

} // namespace platform
