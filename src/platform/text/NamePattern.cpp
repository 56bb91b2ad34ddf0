#include "platform/text/NamePattern.h"

#include <QString>

namespace platform {

bool nameMatches(QStringView pattern, QStringView name)
{
    // Greedy matching with one back-track point: the last "*" seen.
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

bool matchesAnyName(QStringView name, std::initializer_list<const char*> patterns)
{
    for (const char* pattern : patterns)
        if (nameMatches(QString::fromUtf8(pattern), name))
            return true;
    return false;
}

} // namespace platform
