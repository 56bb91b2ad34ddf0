#pragma once

#include <QString>
#include <optional>

namespace photofinish {

inline const QString kTrackResults = QStringLiteral(".lif");
inline const QString kFieldResults = QStringLiteral(".lff");

// The result file of a heat in `folder`: among the plain files (not hidden) whose names end
// in `extension` (letter case ignored), taken in the order of their names, the first whose
// first line has, as its fourth field trimmed, exactly `description` (the heat's event
// description). Files that cannot be read or whose first line has fewer than four fields
// are passed over. The path keeps the file's name as it is on disk.
std::optional<QString> findResultFile(const QString& folder, const QString& extension,
                                      const QString& description);

} // namespace photofinish
