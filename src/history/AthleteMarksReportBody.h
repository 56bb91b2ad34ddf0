#pragma once

namespace reports {
class FormRep;
}

namespace history {

// "Crear informes" of the report window opened from the marks history: every event of
// the athlete shown, in the history's year; with "Registro actual" only the event shown,
// as the grid shows it; the place codes after them when asked for.
void athleteMarksReportBody(reports::FormRep& window);

} // namespace history
