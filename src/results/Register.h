#pragma once

namespace results {

class FormRes;

// Registers the tournament window's "Resultados" (F2): the results window of the
// current tournament, loaded afresh and shown modally; a tournament that offers no
// category gets the tournament window's notice instead. Registers also the windows the
// results window opens: the attempt sequences, the bar heights, the marks by bib, and
// "Inscripciones", the entries window on its event.
void registerWindows();

// Runs the tournament window's "Resultados" command.
void openResultsWindow();

// The results window while it is open, the current event of the whole system; nullptr
// when it is closed. Windows opened from it read its lists and drive its routines.
FormRes* openFormRes();

} // namespace results
