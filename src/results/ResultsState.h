#pragma once

#include <QString>

namespace results {

// The public variables of the results window. They outlive the window: after it has
// closed they keep their last values (empty and 0 before the first opening).
struct FormResState {
    QString ClavePru;      // key id_pru of the selected event and round (Rut_Gen_Clav_Pru)
    QString Distan;        // distance of a "Marcha", "Pruebas Calle" or "Campo a Traves"
    QString Titu;          // caption base: "Resultados" translated, a blank, the tournament
    QString Numero;        // bib of the photo-finish line being matched
    QString NombreAtl;     // athlete of a photo-finish line that matched no row
    QString AuxAutomatico; // "SI" while a photo-finish file is imported, else "NO"
    QString ListaEquipo;   // the distinct teams of the event, for the printed sheets
    short Puntos[11] = {}; // Puntos[1] .. Puntos[10]: points of the places
};
FormResState& FormResVars();

} // namespace results
