#pragma once

namespace credentials {

// Registers what the athletes window's photo buttons do: remove, choose and the webcam.
void registerWindows();

} // namespace credentials
