#pragma once

#include <QString>

namespace shell {

// Values shared by the whole program, set at start-up.
struct ModuleState {
    // The base folder, ending with "/": every data file name is appended to it.
    QString Ruta_Base;
    // The interface language: "Español", "Español2", "Ingles" or "Portugues".
    QString Idioma_Actual;
    // The last text put through the translation service (in and out).
    QString Texto_Trad;
    // The field of the translation file in use; kept between calls.
    int Col_Idioma = 0;
    // What the start-up has to tell on the main window's status line once it has loaded
    // (the database's indexes rebuilt); shown once.
    QString Nota_Inicio;
};

ModuleState& mod();

// Ruta_Base + name: the full path of a data file of the base folder.
QString dataFile(const QString& relativeName);

} // namespace shell
