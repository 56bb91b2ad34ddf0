#pragma once

class QWidget;

namespace shell {

// In the windows that ask for it, Enter moves the focus to the next control, as Tab
// does, instead of answering a default button or reaching the box.
void installEnterAsTab(QWidget* window);

} // namespace shell
