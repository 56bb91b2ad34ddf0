#pragma once

class QAbstractItemView;

namespace platform {

// Hands the text of the cell being typed into (if any) to the grid's model and closes
// the cell editor, as leaving the cell would. A menu command takes no focus, so without
// this the typed text would still sit in the editor when the command runs.
void commitOpenEditor(QAbstractItemView* view);

} // namespace platform
