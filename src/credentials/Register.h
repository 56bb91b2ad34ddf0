#pragma once

namespace credentials {

// Registers what the athletes window's photo buttons do (remove, choose, the webcam) and
// its marks history.
void registerWindows();

} // namespace credentials
