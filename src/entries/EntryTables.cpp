/*
 * Ties each event type to its storage: which tables hold its events and entries, which tables
 * concern single athletes, which columns hold team codes, and whether its events are timed.
 * Callers take a table name from tablesOfType and put it into their SQL, so an empty name must be
 * checked for first. Text limits come from the schema description rather than from numbers kept
 * here.
 */
#include "entries/EntryTables.h"

#include "entries/EventTypes.h"
#include "platform/db/Schema.h"

namespace entries {

TypeTables tablesOfType(const QString& eventType)
{
    // Filled on the first call; it refers to the type constants instead of copying them.
    static const struct {
        const QString& type;
        const char* entries;
        const char* events;
    } rows[] = {
        {tipo::kVelocidad, "velocidad_medio_fondo_fondo_tor_atl", "velocidad_medio_fondo_fondo"},
        {tipo::kObstaculo, "obstaculo_tor_atl", "obstaculo"},
        {tipo::kSalto, "salto_tor_atl", "salto"},
        {tipo::kSaltoViento, "salto_tor_atl", "salto"},
        {tipo::kLanzamiento, "lanzamiento_tor_atl", "lanzamiento"},
        {tipo::kMarcha, "marcha_tor_atl", "marcha"},
        {tipo::kPosta, "posta_tor_atl", "posta"},
        {tipo::kCombinada, "combinadas_tor_atl", ""},
        {tipo::kPruebaCalle, "prueba_de_calle_tor_atl", "prueba_de_calle"},
        {tipo::kMarathon, "marathon_tor_atl", "marathon"},
        {tipo::kCampoATraves, "Campo_a_Traves_tor_atl", "Campo_a_Traves"},
    };
    // The comparison is exact, letter case included: "Marcha" is found, "MARCHA" is not.
    for (const auto& row : rows)
        if (row.type == eventType)
            return {QString::fromLatin1(row.entries), QString::fromLatin1(row.events)};
    return {};
}

const QStringList& athleteEntryTables()
{
    // The jumps' table stands here once although two event types share it, so a walk over the list
    // meets each row once.
    static const QStringList tables{"Campo_a_Traves_tor_atl",
                                    "lanzamiento_tor_atl",
                                    "marathon_tor_atl",
                                    "marcha_tor_atl",
                                    "obstaculo_tor_atl",
                                    "salto_tor_atl",
                                    "velocidad_medio_fondo_fondo_tor_atl",
                                    "combinadas_tor_atl",
                                    "prueba_de_calle_tor_atl"};
    return tables;
}

const QStringList& teamCodeColumns()
{
    static const QStringList columns{QStringLiteral("Club"), QStringLiteral("asociacion"),
                                     QStringLiteral("federacionpro"),
                                     QStringLiteral("federacionnac")};
    return columns;
}

int entryBoxLimit(const QString& column)
{
    // One table answers for all of them, so a column's length must stay equal across the athletes'
    // tables.
    const std::optional<int> length =
        platform::schema::maxLength(u"velocidad_medio_fondo_fondo_tor_atl", column);
    // A column with no positive length in the schema gets 32767, so the result is above zero in
    // every case.
    return length && *length > 0 ? *length : 32767;
}

bool isTimedType(const QString& eventType)
{
    // Jumps, throws and combined events are left out; a new event row gets its `crono` value only
    // when this holds.
    return eventType == tipo::kVelocidad || eventType == tipo::kObstaculo ||
           eventType == tipo::kMarcha || eventType == tipo::kPosta ||
           eventType == tipo::kPruebaCalle || eventType == tipo::kMarathon ||
           eventType == tipo::kCampoATraves;
}

} // namespace entries
