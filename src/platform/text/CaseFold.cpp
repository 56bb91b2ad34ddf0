#include "platform/text/CaseFold.h"

#include "platform/text/Utf8.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

int sign(qsizetype v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = kOnes * 0x80;

// Eight bytes as one number whose lowest byte is the first of them.
std::uint64_t asciiWord(const char* bytes)
{
    std::uint64_t w;
    std::memcpy(&w, bytes, sizeof w);
    if constexpr (std::endian::native == std::endian::big)
        w = __builtin_bswap64(w);
    return w;
}

// asciiFolded on each byte of a word of ASCII bytes: "A".."Z" (0x41..0x5A) gain 0x20.
// No byte is 0x80 or more, so no sum below carries into the next byte.
constexpr std::uint64_t asciiFoldedWord(std::uint64_t w)
{
    const std::uint64_t fromA = w + kOnes * (0x80 - 'A');
    const std::uint64_t pastZ = w + kOnes * (0x80 - 'Z' - 1);
    return w | (((fromA & ~pastZ) & kHighBits) >> 2);
}
static_assert(asciiFoldedWord(0x5B5A41403020617AULL) == 0x5B7A61403020617AULL);

// The rest of two texts from their first non-ASCII byte, folded through QString: kept
// apart, so that the ASCII comparison above it sets up no more than it needs.
[[gnu::noinline]] int foldCompareRest(const char* a, int lenA, const char* b, int lenB);

} // namespace

QString folded(QStringView text)
{
    return text.toString().toCaseFolded();
}

int foldCompare(QStringView a, QStringView b)
{
    // As foldCompareUtf8: the ASCII run is compared in place, so that matching a cell
    // against a list of items allocates nothing; only the rest after the first
    // non-ASCII letter is folded through QString.
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype i = 0;
    for (; i < common; ++i) {
        const char16_t ca = a[i].unicode(), cb = b[i].unicode();
        if ((ca | cb) >= 0x80)
            break;
        const char fa = asciiFolded(char(ca)), fb = asciiFolded(char(cb));
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (i == common)
        return sign(a.size() - b.size());
    return sign(QString::compare(folded(a.mid(i)), folded(b.mid(i)), Qt::CaseSensitive));
}

namespace {

int foldCompareRest(const char* a, int lenA, const char* b, int lenB)
{
    return foldCompare(textFromUtf8(a, lenA), textFromUtf8(b, lenB));
}

} // namespace

int foldCompareUtf8(const char* a, int lenA, const char* b, int lenB)
{
    // Most keys and names are ASCII: compare bytes until the first non-ASCII one,
    // then fold the rest through QString. Folded ASCII compares the same either way.
    // Keys in an index share long starts (a tournament's key in every event key of it)
    // and the collation runs millions of times in a ranking: ASCII is compared eight
    // bytes at a time, each word folded whole.
    const int common = std::min(lenA, lenB);
    int i = 0;
    for (; i + 8 <= common; i += 8) {
        const std::uint64_t wa = asciiWord(a + i), wb = asciiWord(b + i);
        if ((wa | wb) & kHighBits)
            break; // the byte loop finds the non-ASCII byte
        if (wa == wb)
            continue;
        const std::uint64_t fa = asciiFoldedWord(wa), fb = asciiFoldedWord(wb);
        if (fa != fb) {
            const int shift = std::countr_zero(fa ^ fb) & ~7;
            return ((fa >> shift) & 0xFF) < ((fb >> shift) & 0xFF) ? -1 : 1;
        }
    }
    for (; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if ((ca | cb) & 0x80)
            break;
        if (ca == cb)
            continue;
        const char fa = asciiFolded(char(ca)), fb = asciiFolded(char(cb));
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (i == common)
        return sign(lenA - lenB);
    return foldCompareRest(a + i, lenA - i, b + i, lenB - i);
}

} // namespace platform
