#include "platform/text/NamePattern.h"

#include <QLatin1StringView>
#include <QString>
#include <cstring>

namespace platform {
namespace {

// Greedy matching with one back-track point: the last "*" seen. `Pattern` is a view of
// UTF-16 or of Latin-1 characters.
template <typename Pattern> bool patternMatches(Pattern pattern, QStringView name)
{
    const auto at = [&](qsizetype i) { return QChar(pattern[i]); };
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && at(p) == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (at(p) == u'?' || at(p) == name[n])) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && at(p) == u'*')
        ++p;
    return p == pattern.size();
}

bool isAscii(const char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (static_cast<unsigned char>(text[i]) >= 0x80)
            return false;
    return true;
}

} // namespace

bool nameMatches(QStringView pattern, QStringView name)
{
    return patternMatches(pattern, name);
}

bool matchesAnyName(QStringView name, std::initializer_list<const char*> patterns)
{
    // The pattern lists are read for every row of a long import or list: an ASCII pattern
    // is matched where it stands, only one with other letters is decoded first.
    for (const char* pattern : patterns) {
        const std::size_t size = std::strlen(pattern);
        const bool match =
            isAscii(pattern, size)
                ? patternMatches(QLatin1StringView(pattern, qsizetype(size)), name)
                : patternMatches(QStringView(QString::fromUtf8(pattern, qsizetype(size))), name);
        if (match)
            return true;
    }
    return false;
}

} // namespace platform
