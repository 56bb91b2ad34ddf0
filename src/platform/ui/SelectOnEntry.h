#pragma once

class QLineEdit;

namespace platform {

// Selects a box's whole text whenever it gets the focus, so that typing replaces it: at
// once when the keyboard or the program moves the focus (a key sent on straight away
// replaces the text), after the click when the mouse brings it (the click places the
// caret first). Coming back to the window selects nothing.
void selectAllOnEntry(QLineEdit* box);

} // namespace platform
