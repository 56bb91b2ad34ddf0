#pragma once

#include <QString>

namespace platform {

// UTF-8 bytes of the database as text, every character kept. Unlike QString::fromUtf8,
// a leading U+FEFF stays: inside the database it is a character, not a byte-order mark,
// and dropping it would make two different keys read (and compare) the same.
QString textFromUtf8(const char* bytes, qsizetype length);

} // namespace platform
