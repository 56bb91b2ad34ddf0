#pragma once

class QLineEdit;
class QPlainTextEdit;

namespace platform {

// The most characters a person may type into a box. Unlike QLineEdit::setMaxLength the
// limit never cuts a text the program puts into the box: a stored value longer than the
// limit is shown whole and saved unchanged, and may be corrected up to its own length.
// Typing and pasting stop at the limit, cutting what was just inserted.
void limitTyping(QLineEdit* box, int maxLength);
void limitTyping(QPlainTextEdit* box, int maxLength);

} // namespace platform
