#include "heats/CarriedPlaces.h"

#include "platform/db/Sql.h"

namespace heats {

HeatOutcome clearCarriedPlaces(const HeatEvent& event, const QString& heat)
{
    if (event.entryTable().isEmpty())
        return {};
    return HeatOutcome::written([&](QString* error) {
        return platform::execSql(
            QStringLiteral("UPDATE %1 SET puesto = NULL WHERE id_pru = ? AND puesto IS NOT NULL")
                .arg(platform::quoteIdentifier(event.entryTable())),
            {event.key(heat)}, error);
    });
}

} // namespace heats
