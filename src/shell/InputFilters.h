#pragma once

class QKeyEvent;
class QLineEdit;
class QWidget;

namespace shell {

// Key filters that keep a box to one kind of input. Each takes the code of the
// character typed and returns it when accepted, 0 when refused. Backspace (8) and
// tab (9) always pass; Entrada_Texto also passes the space.
int Entrada_Numerica(int key); // digits
int Entrada_Fecha(int key);    // digits and "/"
int Entrada_Marca(int key);    // digits, "+", "-" and "."
int Entrada_Texto(
    int key); // letters (ñ and acute vowels), space and { } [ ] # | \ ¿ ? ¡ ! ç º ª @ . , : - _ ( )
int Entrada_Nombre(int key); // as Entrada_Texto, and the apostrophe: names of people and clubs

using KeyFilter = int (*)(int);

// Whether a key press types a character into a box: one printable character, not a
// control key (Tab, Enter, Escape, Backspace, Delete) and not a shortcut (Ctrl or Alt).
// Boxes and lists that refuse typing let every other key do its usual work.
bool typesCharacter(const QKeyEvent& key);

// Drops every typed character of `box` that `filter` refuses. Keys that type nothing
// (arrows, Delete, shortcuts) are not filtered.
void installKeyFilter(QWidget* box, KeyFilter filter);

// A key pressed in a date box ("dd/mm/yyyy"): Entrada_Fecha's keys only, and a digit typed
// at the end of a box holding 2 or 5 characters gets its "/" first, so that eight digits
// give day/month/year. True when the key is to be dropped.
bool typeIntoDateBox(QLineEdit* box, const QKeyEvent& key);

} // namespace shell
