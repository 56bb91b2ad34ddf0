#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Text comparison that ignores letter case the way the database does: every
// letter is case-folded ("Ñ" = "ñ", "Á" = "á", "LOCAL" = "Local"), accents stay
// significant. Used by the SQL collation, like() and the in-memory record set,
// so that all three agree.

// <0, 0 or >0 comparing two UTF-8 byte strings.
int foldCompareUtf8(const char* a, int lenA, const char* b, int lenB);
int foldCompare(QStringView a, QStringView b);
inline bool foldEquals(QStringView a, QStringView b)
{
    return foldCompare(a, b) == 0;
}
QString folded(QStringView text);

// The fold of one ASCII byte: "A".."Z" to "a".."z", every other byte as it is. For ASCII
// text it is what foldCompare and the SQL functions do, without a copy of the text.
constexpr char asciiFolded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

} // namespace platform
