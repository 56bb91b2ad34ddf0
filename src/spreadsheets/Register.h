#pragma once

namespace spreadsheets {

// The entries window's spreadsheet items: "Recibir Inscripciones .XLS" (CmdRecIns),
// "Recibir Inscripciones .XLS Festival U14" (CmdRecInsU14), "Recibir Resultados .XLS"
// (CmdRecRes) and "Crear .XLS de inscripciones"; the report window's "Inscripciones x
// Atletas", "Programa Horario en Excel" and "Resultados en Excel".
void registerWindows();

} // namespace spreadsheets
