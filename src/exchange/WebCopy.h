#pragma once

#include "exchange/ReducedCopy.h"

#include <QString>
#include <functional>

namespace exchange {

// The web copy for the results site, "base_de_datos_Web/base_competencia.db" under the
// base folder: the database reduced like the exchange file, with vivo "S" on its
// tournaments, `atleta` with one more last column Id (= id_atl), and the web indexes.
enum class WebScope {
    // The one tournament: its row, every event whose key begins with its key and "-"
    // (with or without entries), its entries and their athletes.
    Tournament = 1,
    // Every real tournament ("X"), with the events that hold one of their entries.
    RealTournaments = 2,
};

// The web indexes in the order they are made; names are unique in the file.
const std::vector<CopyIndex>& webIndexes();

CopyPlan webCopyPlan(WebScope scope, const QString& idTor);

// Builds the web copy; `status` is told "DUPLICANDO BASE DE DATOS", "Generando..",
// "CREANDO INDICES" and the empty text at the end.
CopyOutcome buildWebCopy(WebScope scope, const QString& idTor,
                         const std::function<void(const QString&)>& status = {});

} // namespace exchange
