#pragma once

#include <QString>

namespace photofinish {

// The message window title-cases and translates what it shows. These show `text` that way
// followed by one blank and `verbatim` exactly as it stands: a file's path, a line read
// from a file.

// A plain notice.
void noticeWith(const QString& text, const QString& verbatim);
// A question; true when the user chose "Aceptar".
bool questionWith(const QString& text, const QString& verbatim);

} // namespace photofinish
