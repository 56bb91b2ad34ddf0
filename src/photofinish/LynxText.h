#pragma once

#include <QByteArray>
#include <QString>

namespace photofinish {

// The photo-finish program reads comma-separated lines without quoting, in Windows-1252,
// each ending in CR LF.

inline const QString kLineEnd = QStringLiteral("\r\n");

// A value written into such a line: a "," or a line break inside it becomes a blank, so
// that every line keeps its fields.
QString lynxField(const QString& value);

// The bytes of a file for the photo-finish program: `text` in Windows-1252, every
// character that it cannot hold written as "?". Line ends are left as `text` has them.
QByteArray lynxBytes(const QString& text);

} // namespace photofinish
