#pragma once

#include <QString>
#include <optional>

namespace tournaments {

// The road-race category file of a place: the base folder, the place code, ".txt";
// one category per line ("F-15-20", "M-15>"), women first. Nothing when the place code
// is not a plain file name (empty, a folder separator, "..").
std::optional<QString> categoryFilePath(const QString& placeCode);

// The file's text with its lines joined by "\n" (empty when there is no file), or nothing
// when the file exists but cannot be read.
std::optional<QString> readCategoryFile(const QString& path);

// Writes the text with CR LF line ends, replacing the file.
bool writeCategoryFile(const QString& path, const QString& text);

} // namespace tournaments
