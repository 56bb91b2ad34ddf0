#pragma once

#include "marks/Scope.h"

#include <QString>

namespace marks {

// What the marks browser keeps from one opening to the next for the whole run: the scope
// of its last load (a scope text that names nothing keeps it) and the place and date of
// the last hand-entered mark, which the next one proposes.
struct MarksState {
    Scope scope;
    QString AuxSigla; // place code of the last hand-entered mark
    QString AuxFecha; // its date
};

MarksState& marksState();
// Back to the start of a run (tests).
void resetMarksState();

} // namespace marks
