/*
 * Turns the text of the scope list into a team filter for the marks queries. resolveScope tries
 * the two fixed groups first, then the team tables, then the regions, each step changing a copy of
 * the last load's scope. scopeCondition later turns that scope into SQL text with bound codes, so
 * the codes never enter the text itself. recordLookupScope builds the same kind of scope from a
 * tournament's level and country, without a text or a database look-up.
 */
#include "marks/Scope.h"

#include "catalogue/ScopeList.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "results/EventRecord.h"
#include "shell/Translation.h"

#include <QSqlQuery>

namespace marks {
namespace {

using Column = Scope::Column;

const QString kNacional = QStringLiteral("NACIONAL");
const QString kProvincia = QStringLiteral("PROVINCIA");

// "REGION CUYO" and "REGION NEA" both hold MNS, as the federations drew them.
const Region kRegions[] = {
    {"REGION NOA", {"JUJ", "SAL", "CAT", "TUC", "LRI", "SDE"}},
    {"REGION NEA", {"MNS", "CTS", "CHA", "FOR"}},
    {"REGION CUYO", {"SL", "SJ", "MNS"}},
    {"REGION CENTRO", {"COR", "SF", "ER"}},
    {"REGION BUENOS AIRES", {"BA"}},
    {"REGION CABA", {"FAM"}},
    {"REGION PATAGONIA NORTE", {"LPA", "NEU", "RN"}},
    {"REGION PATAGONIA SUR", {"CHU", "SCR", "TDF"}},
};
// Added to a region's condition so that an entry with provincial code "SL" under another national
// federation does not count as REGION CUYO.
const char* const kRegionCountry = "ARG";

// The team tables in the order they are searched, with the code column, the column of the
// entry it narrows and the kind.
struct TeamTable {
    // Takes the name as its one bound value and returns the code in column 0; the `<> ''` test
    // also drops rows whose code is NULL.
    const char* lookup;
    Column column;
    const char* kind;
};
// The order decides between equal names: a name held by both Club and Federacion_Nacional resolves
// to the club.
const TeamTable kTeamTables[] = {
    {"SELECT id_clu FROM Club WHERE Nombre = ? AND id_clu <> ''", Column::Club, "CLUB"},
    {"SELECT id_Aso FROM Asociacion WHERE Nombre = ? AND id_Aso <> ''", Column::Asociacion,
     "ASOCIACION"},
    {"SELECT id_Fed FROM Federacion_Provincial WHERE Nombre = ? AND id_Fed <> ''",
     Column::FederacionPro, "PROVINCIA"},
    {"SELECT id_Fed FROM Federacion_Nacional WHERE Nombre = ? AND id_Fed <> ''",
     Column::FederacionNac, "NACIONAL"},
};

QString columnName(Column column)
{
    switch (column) {
    case Column::Club:
        return QStringLiteral("PTA.club");
    case Column::Asociacion:
        return QStringLiteral("PTA.asociacion");
    case Column::FederacionPro:
        return QStringLiteral("PTA.federacionpro");
    case Column::FederacionNac:
        return QStringLiteral("PTA.federacionnac");
    case Column::None:
        break;
    }
    return {};
}

QStringList texts(std::initializer_list<const char*> codes)
{
    QStringList out;
    for (const char* code : codes)
        out << QString::fromLatin1(code);
    return out;
}

// The group key (Spanish) the shown text stands for, letter case ignored; empty for none.
QString groupKey(const QString& text)
{
    const QString wanted = text.trimmed();
    // The Spanish key is returned even when the translation matched, so resolveScope can compare
    // against fixed Spanish names in any interface language.
    for (const QString& group : catalogue::scopeGroups())
        if (wanted.compare(group, Qt::CaseInsensitive) == 0 ||
            wanted.compare(shell::Rut_Traducir_Texto(group), Qt::CaseInsensitive) == 0)
            return group;
    return {};
}

// Read from recordScope so that "SUDAMERICA" and the record look-up cover the same federations.
QStringList southAmericanFederations()
{
    return results::recordScope(QStringLiteral("Sudamericano"), {}).nationalFederations;
}

} // namespace

platform::SqlCondition scopeCondition(const Scope& scope)
{
    if (scope.column == Column::None)
        return {};
    platform::SqlCondition c;
    // The country's placeholder comes first in the text, so its value must be bound before the
    // codes. REGION CUYO gives "PTA.federacionnac = ? AND PTA.federacionpro IN (?, ?, ?)" with
    // ARG, SL, SJ, MNS.
    if (!scope.country.isEmpty()) {
        c.sql = QStringLiteral("PTA.federacionnac = ? AND ");
        c.params << scope.country;
    }
    QStringList marks;
    for (const QString& code : scope.codes) {
        marks << QStringLiteral("?");
        c.params << code;
    }
    // No code at all matches nobody.
    c.sql += marks.isEmpty() ? QStringLiteral("0")
                             : columnName(scope.column) + QStringLiteral(" IN (") +
                                   marks.join(QStringLiteral(", ")) + u')';
    return c;
}

std::optional<Scope> resolveScope(QSqlDatabase db, const QString& text, const Scope& kept,
                                  QString* error)
{
    Scope scope = kept;
    const QString group = groupKey(text);
    // The fixed groups return before any query, so they work without reading a table; the code of
    // the last load is carried over unchanged.
    if (group == QLatin1String("SUDAMERICA"))
        return Scope{kNacional, kept.code, Column::FederacionNac, southAmericanFederations(), {}};
    if (group == QLatin1String("MUNDIALES"))
        return Scope{kNacional, kept.code, Column::None, {}, {}};

    if (!text.isEmpty()) {
        for (const TeamTable& table : kTeamTables) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!platform::prepare(q, QString::fromLatin1(table.lookup), {text}, error))
                return std::nullopt;
            if (!q.exec()) {
                if (error)
                    *error = platform::refusalOf(q);
                return std::nullopt;
            }
            // The first row returned settles the code, and the break keeps later tables from
            // replacing it. With no row in any table, `scope` is still the copy of `kept`.
            if (q.next()) {
                const QString code = q.value(0).toString();
                scope = Scope{QString::fromLatin1(table.kind), code, table.column, {code}, {}};
                break;
            }
        }
    }
    // Runs even after a team was found, and overrides its kind, column and codes. `code` is left
    // alone: it stays the team's, or the kept one when no team has the region's name.
    for (const Region& region : kRegions)
        if (group == QLatin1String(region.name)) {
            scope.kind = kProvincia;
            scope.column = Column::FederacionPro;
            scope.codes = texts(region.codes);
            scope.country = QString::fromLatin1(kRegionCountry);
        }
    return scope;
}

std::span<const Region> regions()
{
    return kRegions;
}

Scope recordLookupScope(const QString& level, const QString& country)
{
    const results::RecordScope record = results::recordScope(level, country);
    const bool southAmerican = record.kind == results::RecordScope::Kind::SouthAmerican;
    // `code` is only the label of the scope here; the condition is built from the federations in
    // `codes`.
    return Scope{kNacional,
                 southAmerican ? QStringLiteral("Sudamericano") : country,
                 Column::FederacionNac,
                 record.nationalFederations,
                 {}};
}

} // namespace marks
