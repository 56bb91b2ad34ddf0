#include "platform/text/Like.h"

#include "platform/text/CaseFold.h"

#include <QList>

#include <array>
#include <cstddef>

namespace platform {
namespace {

struct PatternItem {
    enum Kind { Literal, AnyOne, AnyRun } kind;
    QChar ch;
};

bool matchFrom(const QList<PatternItem>& p, qsizetype pi, QStringView t, qsizetype ti)
{
    // Iterative matcher with single backtracking point for the last "%" seen.
    qsizetype starP = -1, starT = 0;
    while (ti < t.size()) {
        if (pi < p.size() && p[pi].kind == PatternItem::AnyRun) {
            starP = pi++;
            starT = ti;
        } else if (pi < p.size() && (p[pi].kind == PatternItem::AnyOne || p[pi].ch == t[ti])) {
            ++pi;
            ++ti;
        } else if (starP >= 0) {
            pi = starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == PatternItem::AnyRun)
        ++pi;
    return pi == p.size();
}

} // namespace

bool likeMatch(QStringView pattern, QStringView text, QChar escape)
{
    const QString fp = folded(pattern);
    const QString ft = folded(text);
    QList<PatternItem> items;
    items.reserve(fp.size());
    for (qsizetype i = 0; i < fp.size(); ++i) {
        const QChar c = fp[i];
        if (!escape.isNull() && c == escape.toCaseFolded() && i + 1 < fp.size()) {
            items.push_back({PatternItem::Literal, fp[++i]});
        } else if (c == u'%') {
            if (items.isEmpty() || items.back().kind != PatternItem::AnyRun)
                items.push_back({PatternItem::AnyRun, {}});
        } else if (c == u'_') {
            items.push_back({PatternItem::AnyOne, {}});
        } else {
            items.push_back({PatternItem::Literal, c});
        }
    }
    return matchFrom(items, 0, ft, 0);
}

namespace {

// A character of UTF-8 text read in place: its fold (as folded() gives it) and its bytes.
struct ReadChar {
    char16_t folded;
    int width;
};

// Text known to be ASCII: a byte is a character.
struct AsciiReader {
    static ReadChar at(std::string_view s, std::size_t i)
    {
        return {char16_t(asciiFolded(s[i])), 1};
    }
};

// The fold of every character of two UTF-8 bytes (U+0080..U+07FF: the Latin letters with
// their accents, "ñ", Greek, Cyrillic...), by its code point. Each folds to one UTF-16
// unit, read from the same folding as folded(), so the two agree character by character.
const std::array<char16_t, 0x800>& twoByteFolds()
{
    static const std::array<char16_t, 0x800> folds = [] {
        std::array<char16_t, 0x800> out{};
        for (char16_t u = 0x80; u < 0x800; ++u)
            out[u] = QChar(u).toCaseFolded().unicode();
        return out;
    }();
    return folds;
}

// Text known to hold only ASCII and well-formed two-byte characters (shapeOf).
struct TwoByteReader {
    static ReadChar at(std::string_view s, std::size_t i)
    {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80)
            return {char16_t(asciiFolded(char(lead))), 1};
        const auto next = static_cast<unsigned char>(s[i + 1]);
        return {twoByteFolds()[((lead & 0x1Fu) << 6) | (next & 0x3Fu)], 2};
    }
};

// Whether `s` is only ASCII; else whether it is only ASCII and well-formed two-byte
// characters, as its reading into a QString would read them one for one.
enum class Utf8Shape { Ascii, TwoByte, Other };
Utf8Shape shapeOf(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80)
        ++i;
    if (i == s.size())
        return Utf8Shape::Ascii;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 would spell an ASCII character in two bytes: no reader takes them.
        if (lead < 0xC2 || lead > 0xDF || i + 1 == s.size() ||
            (static_cast<unsigned char>(s[i + 1]) & 0xC0) != 0x80)
            return Utf8Shape::Other;
        i += 2;
    }
    return Utf8Shape::TwoByte;
}

// One item of a pattern read in place: what likeMatch's item list holds, and the bytes
// it takes.
struct ReadItem {
    PatternItem::Kind kind;
    char16_t ch;
    std::size_t width;
};

template <class Reader>
ReadItem itemAt(std::string_view p, std::size_t i, std::optional<char16_t> escape)
{
    const ReadChar c = Reader::at(p, i);
    const std::size_t after = i + std::size_t(c.width);
    if (escape && c.folded == *escape && after < p.size()) {
        const ReadChar literal = Reader::at(p, after);
        return {PatternItem::Literal, literal.folded, std::size_t(c.width + literal.width)};
    }
    if (c.folded == u'%')
        return {PatternItem::AnyRun, 0, 1};
    if (c.folded == u'_')
        return {PatternItem::AnyOne, 0, 1};
    return {PatternItem::Literal, c.folded, std::size_t(c.width)};
}

// matchFrom's walk, the pattern and the text read in place: a LIKE over many keys copies
// and folds nothing. `escape` is folded.
template <class PatternReader, class TextReader>
bool matchInPlace(std::string_view pattern, std::string_view text, std::optional<char16_t> escape)
{
    std::size_t pi = 0, ti = 0, starT = 0;
    std::optional<std::size_t> starP;
    while (ti < text.size()) {
        const ReadItem item =
            pi < pattern.size() ? itemAt<PatternReader>(pattern, pi, escape) : ReadItem{};
        if (pi < pattern.size() && item.kind == PatternItem::AnyRun) {
            starP = pi++;
            starT = ti;
            continue;
        }
        const ReadChar t = TextReader::at(text, ti);
        if (pi < pattern.size() && (item.kind == PatternItem::AnyOne || item.ch == t.folded)) {
            pi += item.width;
            ti += std::size_t(t.width);
        } else if (starP) {
            pi = *starP + 1;
            starT += std::size_t(TextReader::at(text, starT).width);
            ti = starT;
        } else {
            return false;
        }
    }
    while (pi < pattern.size() &&
           itemAt<PatternReader>(pattern, pi, escape).kind == PatternItem::AnyRun)
        ++pi;
    return pi == pattern.size();
}

} // namespace

std::optional<bool> likeMatchUtf8(std::string_view pattern, std::string_view text, QChar escape)
{
    std::optional<char16_t> foldedEscape;
    if (!escape.isNull()) {
        if (escape.unicode() >= 0x800)
            return std::nullopt;
        foldedEscape = escape.unicode() < 0x80 ? char16_t(asciiFolded(char(escape.unicode())))
                                               : twoByteFolds()[escape.unicode()];
    }
    const Utf8Shape p = shapeOf(pattern);
    const Utf8Shape t = p == Utf8Shape::Other ? Utf8Shape::Other : shapeOf(text);
    if (t == Utf8Shape::Other)
        return std::nullopt;
    // Each side read as simply as it allows: a search for an accented name over ASCII keys
    // reads the keys as fast as an ASCII search does.
    if (p == Utf8Shape::Ascii)
        return t == Utf8Shape::Ascii
                   ? matchInPlace<AsciiReader, AsciiReader>(pattern, text, foldedEscape)
                   : matchInPlace<AsciiReader, TwoByteReader>(pattern, text, foldedEscape);
    return t == Utf8Shape::Ascii
               ? matchInPlace<TwoByteReader, AsciiReader>(pattern, text, foldedEscape)
               : matchInPlace<TwoByteReader, TwoByteReader>(pattern, text, foldedEscape);
}

QString likeEscape(QStringView text, QChar escape)
{
    QString out;
    out.reserve(text.size() + 4);
    for (QChar c : text) {
        if (c == u'%' || c == u'_' || c == escape)
            out += escape;
        out += c;
    }
    return out;
}

} // namespace platform
