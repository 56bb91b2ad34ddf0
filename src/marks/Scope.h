#pragma once

#include "platform/db/SqlMatch.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <span>

namespace marks {

// Whose marks a query lists: the athletes (or relay teams) whose entry carried one of the
// given team codes. What the scope list names: a club, an association, a provincial or a
// national federation, the South-American federations, a region of provincial
// federations, or everybody ("MUNDIALES").
struct Scope {
    enum class Column { None, Club, Asociacion, FederacionPro, FederacionNac };
    // AuxTipoLugar: "CLUB", "ASOCIACION", "PROVINCIA" or "NACIONAL" (the marks report
    // prints the matching code beside each mark); empty before any scope was chosen.
    QString kind;
    // AuxLug: the code the team look-up found last ("Sudamericano" from the record look-up).
    QString code;
    Column column = Column::None; // None: no condition
    QStringList codes;            // the entry's `column` is one of these
    QString country;              // a region also needs this national federation
    bool operator==(const Scope&) const = default;
};

// The condition of `scope` on the entry row `PTA`, with its bound codes; an empty text for
// no condition.
platform::SqlCondition scopeCondition(const Scope& scope);

// The scope the text of the scope list names, starting from `kept` (the last load's):
// - "SUDAMERICA": the thirteen South-American national federations; "MUNDIALES": no
//   condition; both of kind "NACIONAL" and without a look-up;
// - otherwise the first of Club, Asociacion, Federacion_Provincial, Federacion_Nacional
//   that has a team of that name gives its code and kind;
// - then a region name ("REGION NOA" ..) gives its provincial federations of "ARG", kind
//   "PROVINCIA" (a team of that name still sets the code).
// Group and region names are compared with the Spanish keys of catalogue::scopeGroups()
// and with their translations, letter case ignored. A text that names nothing keeps
// `kept`. Nothing (with the reason) when a table cannot be read.
std::optional<Scope> resolveScope(QSqlDatabase db, const QString& text, const Scope& kept,
                                  QString* error = nullptr);

// The region table: its name (Spanish key) and provincial federation codes, in order.
struct Region {
    const char* name;
    std::initializer_list<const char*> codes;
};
std::span<const Region> regions();

// The scope of a records look-up for a tournament of `level` in `country`: the South-
// American federations at level "Sudamericano", the host country's otherwise.
Scope recordLookupScope(const QString& level, const QString& country);

} // namespace marks
