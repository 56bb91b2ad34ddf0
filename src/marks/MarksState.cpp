/*
 * Keeps a single state, created on first use; a reset overwrites it in place, so references
 * already held stay valid.
 */
#include "marks/MarksState.h"

namespace marks {

MarksState& marksState()
{
    static MarksState state;
    return state;
}

void resetMarksState()
{
    marksState() = MarksState();
}

} // namespace marks
