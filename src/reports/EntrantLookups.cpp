#include "reports/EntrantLookups.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"

#include <QSqlRecord>

namespace reports {
namespace {

// The first row of `sql` for one bound key (empty when there is none); nothing, with the
// reason in `error`, when the statement fails.
std::optional<QVariantList> firstRow(std::optional<QSqlQuery>& query, const char* sql,
                                     const QString& key, QString* error)
{
    if (!query) {
        QSqlQuery prepared(platform::Database::connection());
        if (!prepared.prepare(QString::fromUtf8(sql))) {
            *error = platform::refusalOf(prepared);
            return std::nullopt;
        }
        query = std::move(prepared);
    }
    query->bindValue(0, key);
    if (!query->exec()) {
        *error = platform::refusalOf(*query);
        return std::nullopt;
    }
    QVariantList row;
    if (query->next())
        for (int i = 0; i < query->record().count(); ++i)
            row << query->value(i);
    query->finish();
    return row;
}

} // namespace

std::optional<Person> EntrantLookups::athlete(const QString& key, QString* error)
{
    const QString id = key.toCaseFolded();
    if (const auto known = m_athletes.constFind(id); known != m_athletes.constEnd())
        return *known;
    const std::optional<QVariantList> row = firstRow(
        m_athleteQuery, "SELECT nombre, dia, mes, \"año\" FROM atleta WHERE id_atl = ? LIMIT 1",
        key, error);
    if (!row)
        return std::nullopt;
    std::optional<Person> person;
    if (!row->isEmpty())
        person = Person{row->at(0), row->at(1), row->at(2), row->at(3)};
    m_athletes.insert(id, person);
    return person;
}

std::optional<QString> EntrantLookups::associationName(const QString& code, QString* error)
{
    const QString id = code.toCaseFolded();
    if (const auto known = m_associations.constFind(id); known != m_associations.constEnd())
        return *known;
    const std::optional<QVariantList> row = firstRow(
        m_associationQuery, "SELECT nombre FROM Asociacion WHERE Id_Aso = ? LIMIT 1", code, error);
    if (!row)
        return std::nullopt;
    const QString name = row->value(0).toString();
    m_associations.insert(id, name);
    return name;
}

} // namespace reports
