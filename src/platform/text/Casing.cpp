#include "platform/text/Casing.h"

#include <QList>

namespace platform {

QString upperCased(QStringView text)
{
    QList<uint> codePoints = text.toUcs4();
    for (uint& c : codePoints)
        c = QChar::toUpper(static_cast<char32_t>(c));
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()),
                             codePoints.size());
}

} // namespace platform
