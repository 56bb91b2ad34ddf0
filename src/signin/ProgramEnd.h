#pragma once

#include <functional>

namespace signin {

// Ends the program: asks the application to quit (QCoreApplication::exit(0)). Tests put a
// function of their own in its place; an empty one restores the real end.
void endProgram();
void setProgramEnd(std::function<void()> end);

} // namespace signin
