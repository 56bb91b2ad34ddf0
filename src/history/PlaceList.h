#pragma once

#include <QStringList>

class QPushButton;
class QWidget;

namespace history {

// The place filter list of the credentials window and of the rankings chart (Rut_Car_Lug):
// the names of the clubs, then of the associations, the provincial and the national
// federations, each table in name order (a name two tables hold stands twice), then
// "MUNDIALES" and "SUDAMERICA", both translated. The list shows its last item at first.
// `error` receives the reason when a team table cannot be read (the two fixed items still
// close the list).
QStringList placeList(QString* error = nullptr);

// The place search over the place list of the credentials and rankings-chart windows: a
// thin dark-red bar ("Buscar en Lista"), "CmdBusLug".
QPushButton* placeSearchBar(QWidget* parent);

} // namespace history
