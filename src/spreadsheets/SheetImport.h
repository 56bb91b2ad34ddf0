#pragma once

#include "platform/workbook/Sheet.h"
#include "spreadsheets/ImportRows.h"

namespace entries {
class FormIns;
}

namespace spreadsheets {

// The three "Recibir ..." items of the entries window's "Archivos .XLS..": the workbook
// the user chooses (.xlsx or .xls, only read), then each data row entered through the
// window as a user enters one by hand: the row's category, sex and event chosen in the
// lists, its athlete found by document number (or added to the register, or chosen by
// the user among several), its bib, team codes, remark and mark in the boxes, and the
// window's own entry (a results sheet's rows by the results road). A row the lists do not
// hold is told and left; every refusal of the entry road is told as a manual entry's is.
// A festival sheet also writes each row's mark into the athlete's entry of the row's
// sub-event, and at the end removes the sheet's athletes' sub-events no row named.
void receiveSheet(entries::FormIns& window, ImportKind kind);

// The same for a sheet already read (by readChosenWorkbook, which refuses a formula
// without its value).
void importSheet(entries::FormIns& window, const platform::workbook::Sheet& sheet, ImportKind kind);

} // namespace spreadsheets
