#pragma once

#include "reports/ResultLines.h"

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <optional>

namespace reports {

// What the lines of a report look up for its entrants: relay members in the athletes
// table and association names. Each statement is prepared once for the whole report and
// each key read once (keys compared as the database compares them, letter case ignored).
class EntrantLookups {
public:
    // The athlete's name and birth date; nothing when no athlete has the key, or when
    // the database cannot be read (then with the reason in `error`).
    std::optional<Person> athlete(const QString& key, QString* error);
    // The association's name, empty when it has none; nothing when the database cannot
    // be read (then with the reason in `error`).
    std::optional<QString> associationName(const QString& code, QString* error);

private:
    std::optional<QSqlQuery> m_athleteQuery;
    std::optional<QSqlQuery> m_associationQuery;
    QHash<QString, std::optional<Person>> m_athletes;
    QHash<QString, QString> m_associations;
};

} // namespace reports
