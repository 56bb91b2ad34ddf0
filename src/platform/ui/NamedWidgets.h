#pragma once

#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QWidget;

namespace platform {

// Controls of a window, created under `parent` and named as the window's code (and its
// tests) know them: "list_Cat", "CmdBus", ...
QLabel* namedLabel(QWidget* parent, const char* name, const QString& caption);
// A button that never answers Enter as a default button.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption,
                         const QString& toolTip = {});
QComboBox* namedCombo(QWidget* parent, const char* name);
// A text box that takes at most `maxLength` characters typed or pasted (limitTyping): a
// text the program puts there is never cut. 32767, Qt's own length, sets no limit.
QLineEdit* namedLineEdit(QWidget* parent, const char* name, int maxLength);

// The thin button above a long list that opens the list search box ("Buscar en Lista").
QPushButton* listSearchButton(QWidget* parent, const char* name);

// Runs `run` when the menu item is chosen or the button clicked.
void onChosen(QObject* control, QObject* receiver, const std::function<void()>& run);
// The same, once `ready` says the command may run: a window with a grid writes the row being
// edited first, and a cell it refuses (told once, held open) or a row it cannot write keeps
// the command from running, whatever chose it (the mouse, a letter, F10 and Enter).
void onChosenWhen(QObject* control, QObject* receiver, std::function<bool()> ready,
                  std::function<void()> run);
// Enables or disables a menu item (its shortcut with it) or a control.
void setControlEnabled(QObject* control, bool enabled);

} // namespace platform
