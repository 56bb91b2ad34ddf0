#pragma once

#include "entries/GridCellInput.h"

#include <functional>

class QLineEdit;
class QWidget;

namespace entries {

// A typing rule of a box: what a character typed into `text` at `cursor` does (the text
// without the selection the key replaces).
using KeyRule = std::function<CellKey(const QString& text, int cursor, QChar key)>;

// Applies `rule` to each character typed into `box`: a refused key is dropped, a key that
// wants the automatic point gets it first. Keys that type nothing (arrows, Enter,
// Delete, shortcuts) are the box's own. The keys are watched where they arrive: at
// `keysFrom` when given (an editable list hands its keys to its line edit itself).
void installCellKeys(QLineEdit* box, KeyRule rule, QWidget* keysFrom = nullptr);

} // namespace entries
