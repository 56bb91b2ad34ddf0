#pragma once

#include <QString>
#include <optional>

namespace shell {

// The caption of a column of the tournaments, athletes, events and entries as a secretary
// reads it in the windows that show it, in the interface language ("Prueba_del_Torneo" is
// the programme, "Alt_3_2" the second try at the third height): what a notice about a
// stored value names instead of the engine's column.
QString captionOfColumn(const QString& column);

// Why `value` cannot be stored in `column` of `table`: it is longer than the column's
// stored bound (platform::schema::storedBound), which no writer of the program passes.
// Nothing when it fits.
std::optional<QString> overStoredBound(const QString& table, const QString& column,
                                       const QString& value);

} // namespace shell
