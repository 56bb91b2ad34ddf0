#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>

namespace platform {

// SQL LIKE as the database evaluates it: "%" any run, "_" one character, letter
// case ignored as in CaseFold.h; an escape character makes the next one literal.
// "[" has no special meaning.
bool likeMatch(QStringView pattern, QStringView text, QChar escape = QChar());

// likeMatch for a pattern and a text in UTF-8, read on their bytes without a copy, when
// both hold only ASCII and characters of two bytes (U+0080..U+07FF: the accented Latin
// letters, "ñ", Greek, Cyrillic), and so does the escape: the same answer, "_" one
// character whatever its bytes. Nothing for any other text (a character of three bytes or
// more, bytes that are no UTF-8), which likeMatch answers.
std::optional<bool> likeMatchUtf8(std::string_view pattern, std::string_view text,
                                  QChar escape = QChar());

// Escapes "%", "_" and the escape character itself so that `text` matches only itself
// in a LIKE ... ESCAPE '\' pattern.
QString likeEscape(QStringView text, QChar escape = u'\\');

} // namespace platform
