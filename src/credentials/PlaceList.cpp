/*
 * Lists the team names followed by two translated entries, which are appended whatever teamNames
 * reports through `error`.
 */
#include "credentials/PlaceList.h"

#include "reports/TeamNames.h"
#include "shell/Translation.h"

namespace credentials {

QStringList placeList(QString* error)
{
    QStringList places = reports::teamNames(error);
    places << shell::Rut_Traducir_Texto(QStringLiteral("MUNDIALES"))
           << shell::Rut_Traducir_Texto(QStringLiteral("SUDAMERICA"));
    return places;
}

} // namespace credentials
