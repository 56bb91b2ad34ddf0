#pragma once

namespace shell {

// Registers the shell's own windows that the main window's menus open.
void registerWindows();

} // namespace shell
