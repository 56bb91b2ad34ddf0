#pragma once

#include <functional>

class QWidget;

namespace shell {

// In the windows that ask for it, Enter moves the focus to the next control, as Tab
// does, instead of answering a default button or reaching the box. `ownEnter`, when
// given, is asked first with the widget that has the focus: true when the window has
// answered Enter itself there (a grid going down a column, say).
void installEnterAsTab(QWidget* window, std::function<bool(QWidget* focus)> ownEnter = {});

} // namespace shell
