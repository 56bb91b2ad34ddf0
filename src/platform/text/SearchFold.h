#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Names as a Spanish reader searches them: letter case and accents do not count
// ("alvarez" finds "Álvarez", "GOMEZ" finds "Gómez", "u" finds "ü"), and neither does the
// tilde of "ñ", in either direction: "nunez" finds "Núñez" and "pena" "Peña", as typed on
// a keyboard without "ñ", and "ñ" finds "n". Every other character stands for itself: "%"
// and "_" are no wildcards. One match serves the SQL searches, the record set's and the
// lists'. (Lists still order "ñ" after "n": DisplayOrder.h.)

// The text as searches compare it: case-folded, accents dropped (also a combining mark
// typed after its letter), "ñ" read as "n".
QString searchFolded(QStringView text);

// Whether `text` holds / begins with `wanted`, both compared as searchFolded gives them.
// `foldedWanted` is already searchFolded (a search over many texts folds it once).
bool searchContains(QStringView text, QStringView wanted);
bool searchBegins(QStringView text, QStringView wanted);
bool foldedContains(QStringView text, QStringView foldedWanted);
bool foldedBegins(QStringView text, QStringView foldedWanted);

// The letters of the Spanish alphabet, as a name list's letter buttons choose names: the
// same folding, but "ñ" a letter of its own ("N" lists no "Ñ" name, "Ñ" no "N" name;
// "CH" and "LL" are the names beginning so). `foldedLetter` is already letterFolded.
QString letterFolded(QStringView text);
bool letterBegins(QStringView text, QStringView letter);
bool foldedLetterBegins(QStringView text, QStringView foldedLetter);

} // namespace platform
