#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace photofinish {

// The message window title-cases and translates what it shows. These show `text` that way
// followed by one blank and `verbatim` exactly as it stands: a file's path, a line read
// from a file.

// A plain notice.
void noticeWith(const QString& text, const QString& verbatim);
// The same for a text with values: `key` holds %1, %2 ... (shell::messageText).
void noticeWith(const QString& key, const QStringList& values, const QString& verbatim);
// A question; true when the user chose "Aceptar".
bool questionWith(const QString& text, const QString& verbatim);

// A question of several such pieces, joined by blanks.
struct MessagePiece {
    QString text;
    QString verbatim;
    QStringList values = {}; // put into the translated text's %1, %2 ...
};
bool questionWith(std::initializer_list<MessagePiece> pieces);

} // namespace photofinish
