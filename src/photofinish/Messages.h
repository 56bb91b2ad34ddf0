#pragma once

#include <QString>
#include <initializer_list>

namespace photofinish {

// The message window title-cases and translates what it shows. These show `text` that way
// followed by one blank and `verbatim` exactly as it stands: a file's path, a line read
// from a file.

// A plain notice.
void noticeWith(const QString& text, const QString& verbatim);
// A question; true when the user chose "Aceptar".
bool questionWith(const QString& text, const QString& verbatim);

// A question of several such pieces, joined by blanks.
struct MessagePiece {
    QString text;
    QString verbatim;
};
bool questionWith(std::initializer_list<MessagePiece> pieces);

} // namespace photofinish
