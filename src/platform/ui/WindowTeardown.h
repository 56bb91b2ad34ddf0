#pragma once

class QWidget;

namespace platform {

// Called first in the destructor of a window whose handlers reach into its own members
// (a grid's cell rules, a handler of the application's focus changes). The base classes'
// destructors still hide the window and move the focus, which commits an open cell editor
// and runs those handlers on an object that is no longer the window they were made for.
// Hiding it here, with the focus handlers cut, lets that happen while it still is.
void settleBeforeDestruction(QWidget* window);

} // namespace platform
