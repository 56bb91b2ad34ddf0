#pragma once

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

// Drops every typed character of `box` that `filter` refuses. Keys that type nothing
// (arrows, Delete, shortcuts) are not filtered.
void installKeyFilter(QWidget* box, KeyFilter filter);

} // namespace shell
