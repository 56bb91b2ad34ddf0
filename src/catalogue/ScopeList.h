#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace catalogue {

// The scopes the marks browser can narrow its marks to ("Filtrar Datos por"): the names
// of the clubs, associations, provincial and national federations, each table in the
// order of its codes, then ten fixed groups. Names only; a name held by two tables is
// offered twice.
struct ScopeList {
    QStringList items;
    QString shownText; // the scope shown at first
};

// The ten fixed groups, in Spanish, in the order the list offers them.
const QStringList& scopeGroups();

// The scope list read from `db`. The fixed groups and the shown text ("SUDAMERICA") are
// passed through the translation file in every language; the names from the tables are
// not. Nothing (with the database's reason) when a table cannot be read.
std::optional<ScopeList> scopeList(QSqlDatabase db, QString* error = nullptr);

} // namespace catalogue
