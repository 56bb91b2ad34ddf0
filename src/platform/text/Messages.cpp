/*
 * Sends messages and plain texts through two replaceable functions kept in static variables, each
 * starting at a default, so both kinds can be shown before the program installs its own.
 */
#include "platform/text/Messages.h"

namespace platform {
namespace {

MessageFiller& filler()
{
    static MessageFiller installed = &filledText;
    return installed;
}

QString asItStands(const QString& text)
{
    return text;
}

TextLookUp& textLookUp()
{
    static TextLookUp installed = &asItStands;
    return installed;
}

} // namespace

QString filledText(const QString& text, const QStringList& values)
{
    if (values.isEmpty())
        return text;
    QString out;
    out.reserve(text.size() + 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1).isDigit()) {
            qsizetype end = i + 1;
            int number = 0;
            // Two digits at most: "%123" is marker 12 followed by a "3".
            while (end < text.size() && end < i + 3 && text.at(end).isDigit())
                number = number * 10 + text.at(end++).digitValue();
            // With three values "%10" stays whole rather than becoming "%1" and a "0": the "%" is
            // appended below, its digits on the next turns.
            if (number >= 1 && number <= values.size()) {
                out += values.at(number - 1);
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void installMessageFiller(MessageFiller f)
{
    // Null brings the default back, so the stored pointer can be called unchecked.
    filler() = f ? f : &filledText;
}

QString messageFilled(const QString& key, const QStringList& values)
{
    return filler()(key, values);
}

void installTextLookUp(TextLookUp lookUp)
{
    textLookUp() = lookUp ? lookUp : &asItStands;
}

QString lookedUp(const QString& text)
{
    return textLookUp()(text);
}

} // namespace platform
