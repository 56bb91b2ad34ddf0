#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace reports {

// The report files are rich-text files that hold plain text: lines ending in CR LF,
// columns aligned with blanks for a fixed-pitch font.

// The text as an RTF document in Courier New. Every character of the text is escaped, so
// names holding "{", "}" or "\" stay text; each line end becomes a paragraph end. The
// document declares an A4 sheet laid landscape and its margins, and letters small enough
// (8.5 points, less for lines over 150 characters) for its widest line to fit whole.
QByteArray writeRtf(const QString& text);

// The text of an RTF document: ours, or plain RTF from another program. Groups that hold
// no document text (font and colour tables, pictures, "\*" destinations...) are skipped,
// "\'xx" is read as Windows-1252 and "\uN" as the character N; paragraph and line ends
// become CR LF. Nothing when the bytes are not an RTF document or end before it closes.
std::optional<QString> readRtf(QByteArrayView bytes);

} // namespace reports
