#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// A menu caption marks the letter that Alt opens it with by a "&" before it ("&Agregar");
// "&&" shows one "&". The captions are written and translated without the marker: it is
// put into the text only as the caption is shown, so these two go between the forms.

// `text` as the user reads it: a marker "&" before a letter or digit taken out, "&&" as "&".
QString withoutMnemonic(const QString& text);

// The letter (upper-cased) that the marker of `text` names; a null character without one.
QChar mnemonicLetter(const QString& text);

// `captions` (without markers), each with a marker before the first letter that no
// caption before it has taken: the first letter of a word if one is free, else any other
// of its letters (A-Z, 0-9 only, so that Alt and the key reach it on every keyboard). A
// caption whose letters are all taken, or an empty one, gets no marker; a "&" of its own
// is doubled, so it still shows.
QStringList withMnemonics(const QStringList& captions);

} // namespace platform
