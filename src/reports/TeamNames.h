#pragma once

#include <QStringList>

namespace reports {

// The team list of the athletes reports: the distinct non-empty names of the clubs, then
// of the associations, the provincial and the national federations, each table sorted by
// name. A name held by two tables is listed twice. `error` receives the reason when a
// table cannot be read (the names read so far are returned).
QStringList teamNames(QString* error = nullptr);

} // namespace reports
