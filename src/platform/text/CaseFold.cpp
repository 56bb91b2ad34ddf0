#include "platform/text/CaseFold.h"

#include "platform/text/Utf8.h"

namespace platform {
namespace {

int sign(qsizetype v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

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

int foldCompareUtf8(const char* a, int lenA, const char* b, int lenB)
{
    // Most keys and names are ASCII: compare bytes until the first non-ASCII one,
    // then fold the rest through QString. Folded ASCII compares the same either way.
    const int common = std::min(lenA, lenB);
    int i = 0;
    for (; i < common; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if ((ca | cb) & 0x80)
            break;
        const char fa = asciiFolded(char(ca)), fb = asciiFolded(char(cb));
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
    if (i == common)
        return sign(lenA - lenB);
    return foldCompare(textFromUtf8(a + i, lenA - i), textFromUtf8(b + i, lenB - i));
}

} // namespace platform
