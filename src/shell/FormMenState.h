#pragma once

#include <QString>

namespace shell {

// The shared state of the main window: the public variables through which windows
// pass modes, answers and current values to each other. One object for the whole run,
// reached through FormMen().
struct FormMenState {
    QString AuxVisor;  // text of the next event-log row
    QString AuxMarca;  // mode of the marks browser
    int AuxDat = 0;    // mode of the reference-table editor
    int AuxAtl = 0;    // caller mode of the athletes window
    QString AuxWhere;  // condition built by the marks export
    QString Clave[9];  // Clave[1]..Clave[8]: relay members being composed
    QString AuxSer;    // round part of the event keys built by the entries window
    QString AuxTabla;  // event type of the event loaded last
    QString AuxResCom; // detail of an athlete's combined-event results
    int AuxNoMensaje = 0;
    int AuxMenSen = 0; // answer of the message window: 1 Aceptar, 0 Cancelar/Cerrar
    QString AuxVisTxt; // "XXXXX" while lists are filled, "VISTXT" otherwise
    int AuxPos = 0;    // context code for the report and entries windows
    int AuxSerPan = 0;
    QString LogSis; // logo picture printed on sheets and reports
    QString AuxAyu; // help topic; "XXXX" when none
    QString AuxTit; // progress text of the database receive
    int a = 1;      // step counter of the loading sequence
    int AA = 0;
    QString Salida;  // folder the photo-finish event files are written to
    QString Entrada; // folder the photo-finish result files are read from
    int AuxSolCroSer = 0;
    QString FechaR;
    QString HoraR;
    QString fecha_datos;
    QString sigla_torneo_actual;
    QString usuario_login; // Id_Usuario of the signed-in user

    // Not a variable of the window but of the sign-in, kept for the whole run: the user
    // written into every event-log row.
    QString usu;

    // True once the main window has been loaded: until then the message window leaves
    // AuxMenSen untouched.
    bool loaded = false;
};

FormMenState& FormMen();

// Back to the start values (tests, and a fresh sign-in).
void resetFormMen();

} // namespace shell
