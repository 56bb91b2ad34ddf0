#pragma once

class QMenuBar;

namespace platform {

// Keeps every item of a window's menu bar in sight: from now on the window is never
// narrower than the bar's visible items need, however their captions change
// (translation) and whatever size the window was given. Items pushed behind the
// bar's "»" button could only be reached through it.
void keepMenuBarWhole(QMenuBar* bar);

// The width the bar needs to show all its visible items on one line.
int menuBarFullWidth(const QMenuBar* bar);

} // namespace platform
