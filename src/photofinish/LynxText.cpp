#include "photofinish/LynxText.h"

#include "platform/text/TextFile.h"

#include <QHash>

namespace photofinish {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The reading side of the platform
// knows that range; a single such byte is not UTF-8, so decoding it yields its character.
const QHash<char32_t, char>& highRange()
{
    static const QHash<char32_t, char> map = [] {
        QHash<char32_t, char> m;
        for (int b = 0x80; b <= 0x9F; ++b) {
            const QString c = platform::decodeText(QByteArray(1, static_cast<char>(b)));
            if (c.size() == 1)
                m.insert(c.at(0).unicode(), static_cast<char>(b));
        }
        return m;
    }();
    return map;
}

} // namespace

QString lynxField(const QString& value)
{
    QString field = value;
    for (QChar& c : field)
        if (c == u',' || c == u'\r' || c == u'\n')
            c = u' ';
    return field;
}

QByteArray lynxBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const QHash<char32_t, char>& high = highRange();
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            bytes.append(static_cast<char>(c));
        else
            bytes.append(high.value(c, '?'));
    }
    return bytes;
}

} // namespace photofinish
