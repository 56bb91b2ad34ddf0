#include "platform/db/Sql.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/PreparedScope.h"
#include "platform/db/UndoneChanges.h"

namespace platform {
namespace {

// Nothing of a change the engine undid runs after the undo: true (with its reason) when the
// statement must not run.
bool heldBack(const std::optional<QString>& undone, QString* error)
{
    if (undone && error)
        *error = *undone;
    return undone.has_value();
}

// A statement that failed. Its refusal is read whether or not the caller wants it: the
// failure may be the one that undid the change, whose reason the change keeps.
void statementFailed(const QSqlQuery& query, QString* error)
{
    const QString why = refusalOf(query);
    if (error)
        *error = why;
}

} // namespace

bool prepare(QSqlQuery& query, const QString& sql, const QVariantList& params, QString* error)
{
    if (heldBack(undoneChange(query.driver()), error))
        return false;
    if (!query.prepare(sql)) {
        statementFailed(query, error);
        return false;
    }
    for (const QVariant& p : params)
        query.addBindValue(p);
    return true;
}

namespace {

// The query for `sql` with `params` bound: inside a prepared scope the one kept for the
// text, bound anew; otherwise `own`, prepared now. Nothing when the text cannot be prepared.
QSqlQuery* boundQuery(const QSqlDatabase& db, const QString& sql, const QVariantList& params,
                      std::optional<QSqlQuery>& own, QString* error)
{
    if (QSqlQuery* kept = PreparedScope::query(db, sql)) {
        if (heldBack(undoneChange(db), error))
            return nullptr;
        for (int i = 0; i < params.size(); ++i)
            kept->bindValue(i, params[i]);
        return kept;
    }
    return prepare(own.emplace(db), sql, params, error) ? &*own : nullptr;
}

} // namespace

bool execSql(QSqlDatabase db, const QString& sql, const QVariantList& params, QString* error)
{
    std::optional<QSqlQuery> own;
    QSqlQuery* q = boundQuery(db, sql, params, own, error);
    if (!q)
        return false;
    const bool ok = q->exec();
    if (!ok)
        statementFailed(*q, error);
    q->finish();
    return ok;
}

bool execSql(const QString& sql, const QVariantList& params, QString* error)
{
    return execSql(Database::connection(), sql, params, error);
}

std::optional<int> execSqlChanges(const QString& sql, const QVariantList& params, QString* error)
{
    QSqlQuery q(Database::connection());
    if (!prepare(q, sql, params, error))
        return std::nullopt;
    if (!q.exec()) {
        statementFailed(q, error);
        return std::nullopt;
    }
    return q.numRowsAffected();
}

bool execSqlOneRow(const QString& sql, const QVariantList& params, QString* error)
{
    const std::optional<int> changed = execSqlChanges(sql, params, error);
    if (!changed)
        return false;
    if (*changed != 1) {
        if (error)
            *error = *changed == 0 ? QStringLiteral("El registro ya no existe en la base de datos")
                                   : QStringLiteral("Cambiaría más de un registro");
        return false;
    }
    return true;
}

std::optional<QVariant> scalar(QSqlDatabase db, const QString& sql, const QVariantList& params,
                               QString* error)
{
    std::optional<QSqlQuery> own;
    QSqlQuery* bound = boundQuery(db, sql, params, own, error);
    if (!bound)
        return std::nullopt;
    QSqlQuery& q = *bound;
    std::optional<QVariant> value;
    if (!q.exec()) {
        statementFailed(q, error);
    } else if (q.next()) {
        value = q.value(0);
    }
    q.finish();
    return value;
}

std::optional<QVariant> scalar(const QString& sql, const QVariantList& params, QString* error)
{
    return scalar(Database::connection(), sql, params, error);
}

QString quoteIdentifier(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QLatin1String("\"\"")) + u'"';
}

} // namespace platform
