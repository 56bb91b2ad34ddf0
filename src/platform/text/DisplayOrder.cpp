#include "platform/text/DisplayOrder.h"

#include "platform/text/Utf8.h"

#include <QCollator>
#include <cstring>

namespace platform {
namespace {

const QCollator& spanish()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Spanish, QLocale::Spain)};
        // Accents and case then only break ties between names otherwise equal.
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

int displayCompare(QStringView a, QStringView b)
{
    if (const int c = spanish().compare(a, b))
        return sign(c);
    return sign(a.compare(b, Qt::CaseSensitive));
}

int displayCompareUtf8(const char* a, int lenA, const char* b, int lenB)
{
    if (lenA == lenB && std::memcmp(a, b, static_cast<size_t>(lenA)) == 0)
        return 0;
    const QString x = textFromUtf8(a, lenA);
    const QString y = textFromUtf8(b, lenB);
    if (const int c = spanish().compare(x, y))
        return sign(c);
    // Invalid bytes read as the same replacement character: the bytes decide.
    if (const int c = x.compare(y, Qt::CaseSensitive))
        return sign(c);
    const int common = std::min(lenA, lenB);
    if (const int c = std::memcmp(a, b, static_cast<size_t>(common)))
        return sign(c);
    return sign(lenA - lenB);
}

} // namespace platform
