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

// The longest first line the settings files ("basepath.txt", the photo-finish
// folders) may have: far longer than any path, short enough to read at once.
constexpr qsizetype kMaxFirstLine = 64 * 1024;

// What ends the first line: LF (a CR before it is dropped), or also a CR alone, as in
// files of peers that end their lines so.
enum class LineBreaks { Lf, AnyBreak };

// The first line of a text that starts with `bytes`, decoded as decodeText does and
// without its line ending; nothing when the line is longer than kMaxFirstLine bytes.
// Only the bytes up to the first line break are looked at.
std::optional<QString> firstLineOf(QByteArrayView bytes, LineBreaks breaks = LineBreaks::Lf);

// The first line of a file (see firstLineOf), reading no more than that line; nothing
// when the file cannot be read or its first line is too long.
std::optional<QString> readFirstLine(const QString& path, LineBreaks breaks = LineBreaks::Lf);

// Whether a file holds nothing but blanks and line breaks, decoded as decodeText does.
// Only its first `bound` bytes are read: a longer file holds more. Nothing when it cannot be
// read.
std::optional<bool> holdsOnlyBlanks(const QString& path, qsizetype bound = kMaxFirstLine);

enum class LineEnding { Lf, CrLf };
// Writes `text` as UTF-8, turning every line break into `ending`, the whole file or nothing:
// false with the system's reason in `why` (writeFault) when it cannot.
bool writeTextFile(const QString& path, const QString& text, LineEnding ending = LineEnding::Lf,
                   QString* why = nullptr);

} // namespace platform
