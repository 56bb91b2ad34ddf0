#pragma once

#include <initializer_list>

class QAbstractButton;
class QAction;
class QMenuBar;
class QString;

namespace platform {

// Every command of a window is an item of its menu bar, so the bar must answer the
// keyboard as the bars of the desktop the secretariat came from do:
// - F10, or Alt pressed and let go alone, puts the focus on the window's first bar with
//   its first item lit (pressed again: back to where the focus was);
// - the arrows walk the items, going on to the window's next bar of items (a window may
//   show its items in two rows) after the last one, and open a sub-menu; Enter runs the
//   lit item or opens its menu; Escape goes back to the box the focus came from, and so
//   does a command run from the bar, one that opened a window of its own too, once that
//   window has closed;
// - each top-level item gets a letter, underlined, that Alt opens or runs it with. The
//   letters are chosen from the captions as the window shows them, translated, once it
//   is first shown and again whenever a caption changes, so that they suit every
//   language without clashing; they are never part of a caption's key.
// A disabled item answers none of these keys. Called by addNamedAction for every bar.
void reachByKeyboard(QMenuBar* bar);

// A button whose press writes files at once: the walk from box to box (Tab) never stops
// on it, so that no stray key presses it, and its letter, chosen with the menu letters of
// its window, presses it (Alt and the letter). Called once the button is in its window.
void pressByLetterOnly(QAbstractButton* button);

// Items that walk a list ("<< Primero |", "< Anterior |" ...): they choose their letters after
// every other command of the window, items and buttons, which are the ones a secretary
// reaches for by letter ("Agregar" keeps its "A"); the arrows and the grid walk the list.
void chooseLettersLast(std::initializer_list<QAction*> items);

// The caption `action` shows, without the marker of its letter: what code that reads a
// menu item's caption (to translate it, to print it) takes.
QString captionOf(const QAction* action);

} // namespace platform
