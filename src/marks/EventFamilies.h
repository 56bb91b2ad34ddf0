#pragma once

#include "marks/Selection.h"

#include <QString>
#include <optional>

namespace marks {

// The ten families of events the marks queries know, tested in this order on the event
// name; every name of the browser's catalogue belongs to exactly one.
enum class Family {
    Flat = 1,  // "100" .. "20000", "1 Hora", "*Milla", "Ruta*"
    Hurdles,   // "*C/V", "*C/Obst"
    Jumps,     // "Alto", "Largo", "Triple", "Garrocha"
    Throws,    // "Bala", "Disco", "Jabalina", "Martillo", "Martillo Adaptado", "Pelota de Beisbol"
    Walks,     // "*Marcha*"
    Relays,    // "*Posta*"
    Combined,  // "*thlon", "*thlon Lan."
    RoadRaces, // "Pruebas Calle*"
    Marathons, // "*Marathon", "Carrera Montaña*"
    CrossCountry, // "*Campo a Traves*"
};

// The family of `event`; nothing for a name of none ("Decathlon-100", a sub-event).
std::optional<Family> familyOf(const QString& event);

// The event type the family sets in FormMen().AuxTabla ("VELOCIDAD" .. "Campo a Traves").
// Jumps are "SALTO VIENTO" in the marks opened from the results window on a long or
// triple jump (`resultsEvent`), "SALTO" otherwise.
QString eventTypeOf(Family family, Mode mode = Mode::Marks, const QString& resultsEvent = {});

// Families whose event rows carry the timing `crono` the timing rule compares.
bool isTimedFamily(Family family);

// Walks, road races, marathons and cross-country: marks over a course, with a distance
// and no heat.
bool isCourse(Family family);

// The date of a mark, as its column in the marks queries: the event row's `P.fecha`, the
// tournament's start `T.inicio` for a combined event (which has no event row). Stored
// "dd/mm/yyyy": its last four characters are the year.
QString dateColumn(Family family);

} // namespace marks
