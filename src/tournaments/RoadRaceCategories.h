#pragma once

#include <QString>
#include <optional>

namespace tournaments {

// The road-race category file of a place (platform::files::roadRaceCategoryFile) holds
// one category per line ("F-15-20", "M-15>"), women first.

// The file's text with its lines joined by "\n" (empty when there is no file), or nothing
// when the file exists but cannot be read.
std::optional<QString> readCategoryFile(const QString& path);

// Writes the text with CR LF line ends, replacing the file; false with the reason in `why`
// (platform::writeFault) when it cannot.
bool writeCategoryFile(const QString& path, const QString& text, QString* why = nullptr);

} // namespace tournaments
