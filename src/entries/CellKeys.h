#pragma once

#include "entries/GridCellInput.h"

#include <functional>

class QLineEdit;
class QWidget;

namespace entries {

// A typing rule of a box: what a character typed into `text` at `cursor` does (the text
// without the selection the key replaces).
using KeyRule = std::function<KeyOutcome(const QString& text, int cursor, QChar key)>;
// The same told besides whether the secretary typed a point into the text since it was
// last put into the box whole (pastTheTopKey: points laid by the typing are laid again as
// keys come, typed ones never).
using PointKeyRule =
    std::function<KeyOutcome(const QString& text, int cursor, QChar key, bool pointTyped)>;

// Applies `rule` to each character typed into `box`: a refused key is dropped, a key that
// wants the automatic point gets it first, a relaid text replaces the box's, the cursor at
// its end. Keys that type nothing (arrows, Enter, Delete, shortcuts) are the box's own. The
// keys are watched where they arrive: at `keysFrom` when given (an editable list hands its
// keys to its line edit itself).
void installCellKeys(QLineEdit* box, KeyRule rule, QWidget* keysFrom = nullptr);
void installCellKeys(QLineEdit* box, PointKeyRule rule, QWidget* keysFrom = nullptr);

// The rule of a key typed into `box` at `cursor` while its input mask holds it:
// maskedMarkKey on what the box shows; a key over a selection is the mask's own, which puts
// it in the selection's first place.
KeyOutcome maskedBoxKey(const QLineEdit& box, int cursor, QChar key);

// Who laid the points of the text `box` holds (Points): Laid only when the box has key
// rules, holds the text its keys left (keys that only take characters away included), and
// every point in it came from the typing; Typed for a point the secretary typed, a text
// pasted or put into the box whole with a point, or a box of no key rules.
Points pointsOf(const QLineEdit& box);

// Whether `box` holds the text its keys left, as the secretary typed it (keys that only take
// characters away included): not a text put into it whole, pasted or converted.
bool typedByKeys(const QLineEdit& box);

// Puts `text` back into `box` whole, its points as they came (`points`): a text whose every
// point the typing laid stays laid, so that its commit judges it as the keys were and keys
// then added at its end, or taken from it, read on from there; any other text is as any text
// put into the box whole.
void putBack(QLineEdit& box, const QString& text, Points points);

} // namespace entries
