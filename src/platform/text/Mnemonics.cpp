/*
 * Puts "&" markers into a list of captions, and reads or removes them again. Letters are handed
 * out in list order, so a caption's marker depends on the captions before it, and reordering a
 * menu can move its keys.
 */
#include "platform/text/Mnemonics.h"

#include <QSet>
#include <vector>

namespace platform {
namespace {

bool canBeMnemonic(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// The positions of `caption` that may carry the marker: word starts first, then the rest.
std::vector<qsizetype> candidates(const QString& caption)
{
    std::vector<qsizetype> starts, others;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (!canBeMnemonic(caption[i]))
            continue;
        // An accented letter cannot carry the marker but still counts as part of the word: in
        // "Año" the "o" starts nothing.
        const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
        (wordStart ? starts : others).push_back(i);
    }
    starts.insert(starts.end(), others.begin(), others.end());
    return starts;
}

} // namespace

QString withoutMnemonic(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'&' && i + 1 < text.size()) {
            const QChar next = text[i + 1];
            if (next == u'&') {
                out += next;
                ++i;
                continue;
            }
            // Only the marker is dropped here; the next turn appends the letter. A "&" before a
            // space or at the end stays.
            if (next.isLetterOrNumber())
                continue;
        }
        out += c;
    }
    return out;
}

QChar mnemonicLetter(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toUpper();
        // Steps over the second "&" of a pair, which would otherwise look like a marker for the
        // character after it.
        ++i;
    }
    return {};
}

QStringList withMnemonics(const QStringList& captions)
{
    // Holds upper-cased letters, so "a" and "A" are one key: after "Abrir" takes the A, "Agregar"
    // becomes "A&gregar".
    QSet<QChar> taken;
    QStringList marked;
    marked.reserve(captions.size());
    for (const QString& caption : captions) {
        // Stays -1, which matches no index below, when no letter is free.
        qsizetype at = -1;
        for (const qsizetype i : candidates(caption)) {
            const QChar letter = caption[i].toUpper();
            if (!taken.contains(letter)) {
                taken.insert(letter);
                at = i;
                break;
            }
        }
        QString shown;
        shown.reserve(caption.size() + 2);
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == at)
                shown += u'&';
            shown += caption[i];
            if (caption[i] == u'&')
                shown += u'&';
        }
        marked << shown;
    }
    return marked;
}

} // namespace platform
