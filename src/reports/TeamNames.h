#pragma once

#include <QStringList>
#include <QVariant>
#include <optional>

namespace reports {

// The team list of the athletes reports: the distinct non-empty names of the clubs, then
// of the associations, the provincial and the national federations, each table sorted by
// name. A name held by two tables is listed twice. `error` receives the reason when a
// table cannot be read (the names read so far are returned).
QStringList teamNames(QString* error = nullptr);

// The team that bears `name`: the first of the club, association, provincial and national
// federation tables that holds the name (compared as the database compares names), as the
// column of `atleta` that holds its athletes' codes and the code. Nothing when no table
// holds the name, or, with the reason in `error`, when a table cannot be read.
struct NamedTeam {
    QString column; // "club", "asociacion", "federacionpro" or "federacionnac"
    QVariant code;
};
std::optional<NamedTeam> teamOfName(const QString& name, QString* error = nullptr);

} // namespace reports
