#include "history/PlaceList.h"

#include "reports/TeamNames.h"
#include "shell/Translation.h"

namespace history {

QStringList placeList(QString* error)
{
    QStringList places = reports::teamNames(error);
    places << shell::Rut_Traducir_Texto(QStringLiteral("MUNDIALES"))
           << shell::Rut_Traducir_Texto(QStringLiteral("SUDAMERICA"));
    return places;
}

} // namespace history
