#pragma once

#include <QString>
#include <QStringList>

namespace tournaments {

// The columns of `torneo` in their stored order: the tournament window, its grid and the
// search column address them by position.
const QStringList& torneoColumns();

// One tournament as the tournament window shows it. Level, team level and timing hold
// the Spanish values (what is stored and what keys are built from), whatever the
// interface language shows.
struct Tournament {
    bool exists = false; // false: the tournament window has no current tournament

    QString id_tor;
    QString nombre;
    QString lugar; // place code, also the name of the road-race category file
    QString pais;
    QString inicio; // "dd/mm/yyyy"
    QString fin;
    QString organiza;
    QString fiscaliza;
    QString total_masculino;
    QString total_femenino;
    QString tipo_nivel;   // "Local", "Provincial", "Nacional", ...
    QString tipo_equipo;  // "Club", "Asociación", "Federación Provincial", "Federación Nacional"
    QString controlpista; // "Electronico" or "Manual"
    QString archivo;
    QString web;
    QString email;
    QString atletas_x_prueba;
    QString Pruebas; // the programme text (column Prueba_del_Torneo)

    // Category flags ("[U23]", "[Mayores]", ... "[Marathon]", "[WMA]") and the indoor option.
    bool sub23 = false;
    bool mayores = false;
    bool juveniles = false;     // U20
    bool menores = false;       // U18
    bool cadetes = false;       // U16
    bool infantiles = false;    // U14
    bool preInfantiles = false; // U12
    bool otr = false;           // marathon / road race
    bool wma = false;           // masters age groups
    bool pistaCubierta = false;

    // "Cargar Todas las Pruebas en los Resultados" of the list page.
    bool cargarTodasLasPruebas = false;

    bool anyCategory() const
    {
        return sub23 || wma || mayores || juveniles || menores || cadetes || infantiles ||
               preInfantiles || otr;
    }
};

} // namespace tournaments
