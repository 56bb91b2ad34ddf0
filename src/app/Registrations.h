#pragma once

namespace app {

// Registers every folder's windows, commands and services with the folders below it,
// as the program's start does before the splash shows.
void registerEverything();

} // namespace app
