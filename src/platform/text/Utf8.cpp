/*
 * Decodes UTF-8 by the plain conversion, except that text opening with EF BB BF goes through a
 * decoder that keeps that character.
 */
#include "platform/text/Utf8.h"

#include <QStringDecoder>

namespace platform {

QString textFromUtf8(const char* bytes, qsizetype length)
{
    if (length < 3 || !QByteArrayView(bytes, 3).startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes, length);
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(QByteArrayView(bytes, length));
}

} // namespace platform
