#pragma once

#include "platform/workbook/Sheet.h"
#include "tournaments/Tournament.h"

namespace spreadsheets {

// "Inscripciones x Atletas" of the report window: the tournament's title block in column A
// (rows 2 to 7, its captions in the interface language), and when anyone is entered, the
// headings in row 8 and from row 9 one row per athlete in the order of the tournament's
// team level: running number, bib, name, key, sex, birth date, club, association,
// provincial and national federation, the number of entries, the list of events entered
// ("100 (Mayores),Largo (Mayores),") and a category. Entries come source by source
// (AthleteEntries.h, declared marks left out); the category is that of the first entry of
// the last source with entries, the bib that of the last source whose first entry has one
// ("-" when none has).

// Writes the cells into `sheet`. False, with the database's reason, when the entries
// cannot be read.
bool fillEntriesPerAthleteWorkbook(platform::workbook::Sheet& sheet,
                                   const tournaments::Tournament& t, QString* error = nullptr);

// The command: writes "inscriptos_x_atletas_aux.xlsx" and opens it.
void createEntriesPerAthleteWorkbook(const tournaments::Tournament& t);

} // namespace spreadsheets
