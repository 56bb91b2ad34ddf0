#pragma once

#include <QString>
#include <optional>

namespace photofinish {

inline const QString kTrackResults = QStringLiteral(".lif");
inline const QString kFieldResults = QStringLiteral(".lff");

// The heat a result file's first line describes: its fourth field, trimmed; nothing when
// the line has fewer than four fields.
std::optional<QString> headerDescription(const QString& header);

// Whether a result file's first line describes the heat of `description`: its description
// is that text, letter case ignored as keys compare ("Posta 4x100" is "POSTA 4X100",
// "Atlética" is "ATLÉTICA"); accents and blanks count.
bool describesHeat(const QString& header, const QString& description);

// The result file of a heat in `folder`: among the plain files (not hidden) whose names end
// in `extension` (letter case ignored), taken in the order of their names, the first whose
// first line describes exactly `description` (the heat's event description). Only first
// lines are read, each up to its first line break (CR LF, LF or CR); files that cannot be
// read or whose first line is too long or has fewer than four fields are passed over. The
// path keeps the file's name as it is on disk.
std::optional<QString> findResultFile(const QString& folder, const QString& extension,
                                      const QString& description);

} // namespace photofinish
