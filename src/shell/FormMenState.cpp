/*
 * Keeps the one shared state object; a reset overwrites it in place, so references stay valid.
 */
#include "shell/FormMenState.h"

namespace shell {

namespace {
FormMenState g_state;
}

FormMenState& FormMen()
{
    return g_state;
}

void resetFormMen()
{
    g_state = FormMenState();
}

} // namespace shell
