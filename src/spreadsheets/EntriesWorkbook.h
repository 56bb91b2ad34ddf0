#pragma once

#include "platform/workbook/Sheet.h"
#include "tournaments/Tournament.h"

#include <QString>

namespace spreadsheets {

// "Crear .XLS de inscripciones" of the entries window: every entry of the tournament on
// one sheet, from row 2 (row 1 is the template's), one row per athlete and entry: category,
// sex, event, name, country (empty when he has none), document number, birth day, month and
// year, declared mark, bib, club, association, provincial and national federation; a combined
// event's sub-event is named as the results window lists it ("Heptathlon-Alto"). Athletes
// come in the order of the tournament's team level, each one's entries source by source
// (AthleteEntries.h); the category and bib of a source are those of its first entry (a
// sub-event without a category: its combined entry's), and a source whose first entry has
// no bib keeps the bib an earlier one gave ("-" until then).
// An athlete left without entries keeps one empty row.

// Writes the rows into `sheet`. False, with the database's reason, when the entries cannot
// be read.
bool fillEntriesWorkbook(platform::workbook::Sheet& sheet, const QString& idTor,
                         QString* error = nullptr);

// The command: writes "inscriptos_x_pruebas_aux.xlsx" and opens it.
void createEntriesWorkbook(const tournaments::Tournament& t);

} // namespace spreadsheets
