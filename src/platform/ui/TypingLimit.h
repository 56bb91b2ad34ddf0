#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// The most characters a person may type into a box. Unlike QLineEdit::setMaxLength the
// limit never cuts a text the program puts into the box: a stored value longer than the
// limit is shown whole and saved unchanged, and may be corrected up to its own length.
// Typing and pasting stop at the limit, cutting what was just inserted. Characters are
// counted as a reader sees them (an accented letter or an emoji is one, however it is
// stored) and a cut never falls inside one.
//
// `allowed`, when given, filters every text that is inserted, typed or pasted, character
// by character (a code point): what it refuses is left out of the insertion.
void limitTyping(QLineEdit* box, int maxLength, std::function<bool(char32_t)> allowed = {});
void limitTyping(QPlainTextEdit* box, int maxLength);

// The most characters typing takes in `box`: its limitTyping limit, else its maxLength.
int typingLimit(const QLineEdit& box);

// The characters of `text` as a reader counts them (grapheme clusters).
qsizetype characterCount(const QString& text);
// The first `count` of those characters: a cut never falls inside one.
QString leftCharacters(const QString& text, qsizetype count);

} // namespace platform
