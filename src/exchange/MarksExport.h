#pragma once

#include "exchange/ReducedCopy.h"

#include <functional>

namespace exchange {

// The marks database, "base_de_datos/base_marca.db" under the base folder: the
// tournaments that start in 2025 or 2026 (real ones and the pseudo-tournaments of
// hand-entered marks) with their events and entries; no athletes (an athlete stands
// only as the keys and team codes of his entries) and none of leftOutTables(); every
// other table whole. The two years are fixed.
CopyPlan marksPlan();

// Builds it; `status` is told "DUPLICANDO BASE DE DATOS", "Generando.." and, once the
// file is whole, "LA BASE DE DATOS DE MARCAS SE HA CREADO CORRECTAMENTE".
CopyOutcome buildMarksDatabase(const std::function<void(const QString&)>& status = {});

// "Exportar marcas (2025/2026)" of the main window: builds it, progress on the status
// line; a failure is told, a failed compaction shown and the copy kept.
void exportMarks();

} // namespace exchange
