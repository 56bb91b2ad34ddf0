#include "platform/text/Like.h"

#include "platform/text/CaseFold.h"

#include <QList>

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

// One item of an ASCII pattern read in place: what likeMatch's item list holds, and the
// bytes it takes.
struct AsciiItem {
    PatternItem::Kind kind;
    char ch;
    int width;
};

AsciiItem asciiItemAt(std::string_view p, std::size_t i, std::optional<char> escape)
{
    const char c = asciiFolded(p[i]);
    if (escape && c == asciiFolded(*escape) && i + 1 < p.size())
        return {PatternItem::Literal, asciiFolded(p[i + 1]), 2};
    if (c == '%')
        return {PatternItem::AnyRun, 0, 1};
    if (c == '_')
        return {PatternItem::AnyOne, 0, 1};
    return {PatternItem::Literal, c, 1};
}

} // namespace

bool likeMatchAscii(std::string_view pattern, std::string_view text, std::optional<char> escape)
{
    // matchFrom's walk, the pattern read in place: a LIKE over many ASCII keys copies and
    // folds nothing.
    std::size_t pi = 0, ti = 0, starT = 0;
    std::optional<std::size_t> starP;
    while (ti < text.size()) {
        const AsciiItem item = pi < pattern.size() ? asciiItemAt(pattern, pi, escape) : AsciiItem{};
        if (pi < pattern.size() && item.kind == PatternItem::AnyRun) {
            starP = pi++;
            starT = ti;
        } else if (pi < pattern.size() &&
                   (item.kind == PatternItem::AnyOne || item.ch == asciiFolded(text[ti]))) {
            pi += static_cast<std::size_t>(item.width);
            ++ti;
        } else if (starP) {
            pi = *starP + 1;
            ti = ++starT;
        } else {
            return false;
        }
    }
    while (pi < pattern.size() && asciiItemAt(pattern, pi, escape).kind == PatternItem::AnyRun)
        ++pi;
    return pi == pattern.size();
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
