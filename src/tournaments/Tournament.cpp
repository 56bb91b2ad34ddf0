#include "tournaments/Tournament.h"

namespace tournaments {

const QStringList& torneoColumns()
{
    static const QStringList columns{"id_tor",
                                     "nombre",
                                     "lugar",
                                     "pais",
                                     "inicio",
                                     "fin",
                                     "organiza",
                                     "fiscaliza",
                                     "mayores",
                                     "juveniles",
                                     "menores",
                                     "cadetes",
                                     "Infantiles",
                                     "pre_infantiles",
                                     "total_masculino",
                                     "total_femenino",
                                     "tipo_nivel",
                                     "tipo_equipo",
                                     "Automatico",
                                     "pista_cubierta",
                                     "Prueba_del_Torneo",
                                     "Sub_23",
                                     "archivo",
                                     "otr",
                                     "web",
                                     "email",
                                     "controlpista",
                                     "horario",
                                     "vivo",
                                     "atletas_x_prueba",
                                     "wma"};
    return columns;
}

} // namespace tournaments
