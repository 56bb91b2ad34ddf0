#pragma once

namespace spreadsheets {

// The spreadsheet exports of the entries window ("Crear .XLS de inscripciones") and of the
// report window ("Inscripciones x Atletas", "Programa Horario en Excel", "Resultados en
// Excel").
void registerWindows();

} // namespace spreadsheets
