#pragma once

#include "platform/workbook/Sheet.h"
#include "tournaments/Tournament.h"

#include <QString>

namespace spreadsheets {

// "Programa Horario en Excel" of the report window: the headings "Fecha", "Hora",
// "Prueba", "Serie", "Sexo", "Combinada", "Categoria", "Planilla", "Resultado" in row 1,
// then from row 2 one line for every event row of the tournament (each round or heat)
// that has an entry, event type by event type (cross-country, throws, marathon, walks,
// hurdles, jumps, flat races), each in the database's order; then one line for each
// combined event entered (its name alone); then the road races (no event name). Relays
// are not listed. The cells of columns 8 and 9 of the lines are the template's.

// The sex a line shows, from the part of the event key after the tournament key:
// "Varones" for "-M-", "Mujeres" for "-F-" (which wins when both appear); "" otherwise.
QString timetableSex(const QString& eventKey, const QString& idTor);

// Writes the cells into `sheet`. False, with the database's reason, when a table cannot
// be read.
bool fillTimetableWorkbook(platform::workbook::Sheet& sheet, const QString& idTor,
                           QString* error = nullptr);

// The command: writes "programa_horario_aux.xlsx" and opens it.
void createTimetableWorkbook(const tournaments::Tournament& t);

} // namespace spreadsheets
