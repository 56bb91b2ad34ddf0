#pragma once

#include <QStringView>

namespace platform {

// The order lists show names in, as a Spanish reader expects (the Spanish collation of
// the Unicode collation algorithm): accents and letter case count only between names
// that are otherwise the same ("Gómez" before "González", "Álvarez" among the A), "ñ" is a
// letter of its own after "n". Names equal even so are ordered by their characters, so
// that the order is the same every time. Keys and uniqueness do not use it: they keep
// NOCASE (CaseFold.h).

// <0, 0 or >0.
int displayCompare(QStringView a, QStringView b);
// The same on two UTF-8 byte strings, as the database stores them.
int displayCompareUtf8(const char* a, int lenA, const char* b, int lenB);

} // namespace platform
