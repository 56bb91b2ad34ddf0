#pragma once

namespace spreadsheets {

// The entries window's spreadsheet items: "Recibir Inscripciones .XLS" (CmdRecIns),
// "Recibir Inscripciones .XLS Festival U14" (CmdRecInsU14) and "Recibir Resultados .XLS"
// (CmdRecRes).
void registerWindows();

} // namespace spreadsheets
