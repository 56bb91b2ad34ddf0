#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Names as a Spanish reader searches them: letter case and accents do not count
// ("alvarez" finds "Álvarez", "GOMEZ" finds "Gómez", "u" finds "ü"), but "ñ" stays a
// letter of its own ("nunez" does not find "Núñez"). Every other character stands for
// itself: "%" and "_" are no wildcards. One match serves the SQL searches, the record
// set's and the lists'.

// The text as searches compare it: case-folded, accents dropped (also a combining mark
// typed after its letter), "ñ" kept.
QString searchFolded(QStringView text);

// Whether `text` holds / begins with `wanted`, both compared as searchFolded gives them.
// `foldedWanted` is already searchFolded (a search over many texts folds it once).
bool searchContains(QStringView text, QStringView wanted);
bool searchBegins(QStringView text, QStringView wanted);
bool foldedContains(QStringView text, QStringView foldedWanted);
bool foldedBegins(QStringView text, QStringView foldedWanted);

} // namespace platform
