#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace platform {

// Files written by other installations come in Windows-1252; ours are UTF-8.
// Valid UTF-8 is read as such, anything else as Windows-1252.
QString decodeText(const QByteArray& bytes);
// Bytes read as Windows-1252, whatever they hold.
QString decodeCp1252(QByteArrayView bytes);

// The whole file decoded, or nothing when it cannot be read.
std::optional<QString> readTextFile(const QString& path);

// The first line of a file without its line ending, or nothing when it cannot be read.
std::optional<QString> readFirstLine(const QString& path);

enum class LineEnding { Lf, CrLf };
// Writes `text` as UTF-8, turning every line break into `ending`.
bool writeTextFile(const QString& path, const QString& text, LineEnding ending = LineEnding::Lf);

} // namespace platform
