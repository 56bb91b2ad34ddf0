/*
 * Supplies the places a user can filter by and builds the flat bar button that searches them; the
 * two functions share no state.
 */
#include "history/PlaceList.h"

#include "platform/ui/Twips.h"
#include "reports/TeamNames.h"
#include "shell/Translation.h"

#include <QPushButton>

namespace history {

QStringList placeList(QString* error)
{
    QStringList places = reports::teamNames(error);
    // Joined on after the team names, so callers can rely on these two standing last.
    places << shell::Rut_Traducir_Texto(QStringLiteral("MUNDIALES"))
           << shell::Rut_Traducir_Texto(QStringLiteral("SUDAMERICA"));
    return places;
}

QPushButton* placeSearchBar(QWidget* parent)
{
    auto* bar = new QPushButton(parent);
    bar->setObjectName(QStringLiteral("CmdBusLug"));
    bar->setToolTip(QStringLiteral("Buscar en Lista"));
    bar->setFixedSize(platform::twipsSize(3045, 135));
    bar->setFlat(true);
    // A push button inside a QDialog is auto-default otherwise, and Enter could press it.
    bar->setAutoDefault(false);
    bar->setCursor(Qt::PointingHandCursor);
    // A flat button draws no background of its own: the bar is its colour.
    bar->setStyleSheet(
        QStringLiteral("QPushButton { background-color: rgb(128, 0, 0); border: none; }"));
    return bar;
}

} // namespace history
