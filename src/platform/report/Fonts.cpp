/*
 * Turns a layout's font style into a QFont and its metrics, and keeps both in one cache entry so
 * that drawing and measuring use the same font. printFont() and printMetrics() go through made(),
 * which calls makeFont() on the first request for a style.
 */
#include "platform/report/Fonts.h"

#include "platform/text/CaseFold.h"

#include <map>
#include <tuple>

namespace platform::report {
namespace {

struct MadeFont {
    QFont font;
    QFontMetricsF metrics;
};

QFont makeFont(const FontStyle& style)
{
    QFont font(printFamily(style.family));
    // 9 points become 180 pixels and 8.25 become 165. The floor of 1 is there because Qt refuses a
    // pixel size of zero or less.
    font.setPixelSize(qMax(1, qRound(style.points * 20)));
    font.setBold(style.bold);
    font.setItalic(style.italic);
    // Outlines without hinting or kerning: the same widths at every scale, on screen and
    // on paper, as the processor measured them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    font.setKerning(false);
    return font;
}

const MadeFont& made(const FontStyle& style)
{
    // Elements of a std::map stay where they are when others are added, so the references handed
    // out remain valid.
    static std::map<std::tuple<QString, double, bool, bool>, MadeFont> cache;
    const auto key = std::make_tuple(style.family, style.points, style.bold, style.italic);
    auto it = cache.find(key);
    if (it == cache.end()) {
        QFont font = makeFont(style);
        it = cache.emplace(key, MadeFont{font, QFontMetricsF(font)}).first;
    }
    return it->second;
}

} // namespace

QString printFamily(const QString& designFamily)
{
    static const std::pair<const char*, const char*> twins[] = {
        {"Arial", "Liberation Sans"},
        {"Tahoma", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Times", "Liberation Serif"},
        {"Times New Roman", "Liberation Serif"},
    };
    const QString family = designFamily.trimmed();
    for (const auto& [design, twin] : twins) {
        if (foldEquals(family, QString::fromLatin1(design)))
            return QString::fromLatin1(twin);
    }
    return family;
}

const QFont& printFont(const FontStyle& style)
{
    return made(style).font;
}

const QFontMetricsF& printMetrics(const FontStyle& style)
{
    return made(style).metrics;
}

} // namespace platform::report
