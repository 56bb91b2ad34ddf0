#include "platform/text/SearchFold.h"

#include <array>

namespace platform {
namespace {

constexpr char16_t kEnye = u'\u00F1';
constexpr char16_t kCombiningTilde = u'\u0303';
// Below this, letters are Latin, Greek or Cyrillic: their canonical decomposition is a
// base letter and accents. (Above it, Hangul syllables decompose into letters of their
// own, which must not be cut.)
constexpr char32_t kTableEnd = 0x2000;
constexpr char16_t kDropped = 0;

// With `keepEnye` "ñ" stays a letter of its own; without, it is an "n" like any other
// accented letter is its base letter.
char32_t foldedLetter(char32_t c, bool keepEnye)
{
    if (keepEnye && (c == u'\u00D1' || c == kEnye))
        return kEnye;
    if (QChar::category(c) == QChar::Mark_NonSpacing)
        return kDropped;
    char32_t base = c;
    while (base < kTableEnd && QChar::decompositionTag(base) == QChar::Canonical) {
        const QString parts = QChar::decomposition(base);
        if (parts.isEmpty())
            break;
        base = parts.at(0).unicode();
    }
    return QChar::toCaseFolded(base);
}

using FoldTable = std::array<char16_t, kTableEnd>;

// The folding of every character below kTableEnd, worked out once for each way.
FoldTable makeTable(bool keepEnye)
{
    FoldTable t{};
    for (char32_t c = 0; c < kTableEnd; ++c)
        t[c] = static_cast<char16_t>(foldedLetter(c, keepEnye));
    return t;
}

QString fold(QStringView text, bool keepEnye)
{
    static const FoldTable searchTable = makeTable(false);
    static const FoldTable letterTable = makeTable(true);
    const FoldTable& table = keepEnye ? letterTable : searchTable;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.append(QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u));
            continue;
        }
        if (keepEnye && u == kCombiningTilde && !out.isEmpty() && out.back() == u'n') {
            out.back() = QChar(kEnye); // "n" followed by a combining tilde is "ñ"
            continue;
        }
        if (u < kTableEnd) {
            if (table[u] != kDropped)
                out.append(QChar(table[u]));
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            const char32_t c = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            ++i;
            if (QChar::category(c) != QChar::Mark_NonSpacing)
                out.append(QChar::fromUcs4(QChar::toCaseFolded(c)));
            continue;
        }
        if (QChar::category(char32_t(u)) != QChar::Mark_NonSpacing)
            out.append(QChar(static_cast<char16_t>(QChar::toCaseFolded(char32_t(u)))));
    }
    return out;
}

} // namespace

QString searchFolded(QStringView text)
{
    return fold(text, false);
}

QString letterFolded(QStringView text)
{
    return fold(text, true);
}

bool foldedLetterBegins(QStringView text, QStringView foldedLetter)
{
    return letterFolded(text).startsWith(foldedLetter, Qt::CaseSensitive);
}

bool letterBegins(QStringView text, QStringView letter)
{
    return foldedLetterBegins(text, letterFolded(letter));
}

bool foldedContains(QStringView text, QStringView foldedWanted)
{
    return searchFolded(text).contains(foldedWanted, Qt::CaseSensitive);
}

bool foldedBegins(QStringView text, QStringView foldedWanted)
{
    return searchFolded(text).startsWith(foldedWanted, Qt::CaseSensitive);
}

bool searchContains(QStringView text, QStringView wanted)
{
    return foldedContains(text, searchFolded(wanted));
}

bool searchBegins(QStringView text, QStringView wanted)
{
    return foldedBegins(text, searchFolded(wanted));
}

} // namespace platform
