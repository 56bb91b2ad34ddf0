#include "athletes/AthleteReferences.h"

#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/CaseFold.h"

#include <QSqlError>
#include <QSqlQuery>

namespace athletes {

using platform::quoteIdentifier;

const std::vector<KeyColumn>& athleteKeyColumns()
{
    static const std::vector<KeyColumn> columns = [] {
        std::vector<KeyColumn> c;
        for (const char* t : {"Campo_a_Traves_tor_atl", "lanzamiento_tor_atl", "marathon_tor_atl",
                              "marcha_tor_atl", "obstaculo_tor_atl"})
            c.push_back({QString::fromLatin1(t), QStringLiteral("id_atl"), true});
        for (int member = 1; member <= 8; ++member)
            c.push_back(
                {QStringLiteral("posta_tor_atl"), QStringLiteral("id_atl_%1").arg(member), false});
        for (const char* t : {"salto_tor_atl", "velocidad_medio_fondo_fondo_tor_atl",
                              "combinadas_tor_atl", "prueba_de_calle_tor_atl"})
            c.push_back({QString::fromLatin1(t), QStringLiteral("id_atl"), true});
        return c;
    }();
    return columns;
}

std::optional<bool> isAthleteReferenced(const QString& key, QString* error)
{
    for (const KeyColumn& k : athleteKeyColumns()) {
        QSqlQuery q(platform::Database::connection());
        const QString col = quoteIdentifier(k.column);
        if (!platform::prepare(q,
                               QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                   .arg(quoteIdentifier(k.table), col),
                               {key}, error))
            return std::nullopt;
        if (!q.exec()) {
            if (error)
                *error = q.lastError().text();
            return std::nullopt;
        }
        if (q.next())
            return true;
    }
    return false;
}

QString KeyChangeFailure::message() const
{
    if (!conflicts.isEmpty())
        return QString::fromUtf8("El atleta está inscripto con ambas claves en: ") +
               conflicts.join(QStringLiteral(", "));
    return error;
}

namespace {

// Events in which both keys have an entry of their own (the same row seen under a key
// that differs only in letter case is not a conflict).
bool findConflicts(const QString& oldKey, const QString& newKey, KeyChangeFailure& failure)
{
    for (const KeyColumn& k : athleteKeyColumns()) {
        if (!k.individual)
            continue;
        QSqlQuery q(platform::Database::connection());
        const QString t = quoteIdentifier(k.table);
        if (!platform::prepare(
                q,
                QStringLiteral("SELECT a.id_pru FROM %1 a WHERE a.id_atl = ? AND EXISTS "
                               "(SELECT 1 FROM %1 b WHERE b.id_atl = ? AND b.id_pru = a.id_pru "
                               "AND b.id_tor = a.id_tor AND b.rowid <> a.rowid)")
                    .arg(t),
                {oldKey, newKey}, &failure.error))
            return false;
        if (!q.exec()) {
            failure.error = q.lastError().text();
            return false;
        }
        while (q.next())
            failure.conflicts << q.value(0).toString();
    }
    return failure.conflicts.isEmpty();
}

} // namespace

bool replaceAthleteKey(const QString& oldKey, const QString& newKey, KeyChangeFailure* failure)
{
    KeyChangeFailure local;
    KeyChangeFailure& f = failure ? *failure : local;
    f = {};
    if (!findConflicts(oldKey, newKey, f))
        return false;
    for (const KeyColumn& k : athleteKeyColumns()) {
        const QString col = quoteIdentifier(k.column);
        if (!platform::execSql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                   .arg(quoteIdentifier(k.table), col),
                               {newKey, oldKey}, &f.error))
            return false;
    }
    return true;
}

MergeResult mergeAthletes(const QString& keepKey, const QString& duplicateKey)
{
    MergeResult result;
    if (platform::foldEquals(keepKey, duplicateKey)) {
        result.outcome = MergeOutcome::SameAthlete;
        return result;
    }
    const auto exists = [](const QString& key) {
        return platform::scalar(QStringLiteral("SELECT 1 FROM atleta WHERE id_atl = ?"), {key})
            .has_value();
    };
    if (!exists(duplicateKey)) {
        result.outcome = MergeOutcome::NoDuplicate;
        return result;
    }
    if (!exists(keepKey)) {
        result.outcome = MergeOutcome::NoKeptAthlete;
        return result;
    }
    const bool done = platform::inTransaction(
        [&](QString* error) {
            if (!replaceAthleteKey(duplicateKey, keepKey, &result.failure)) {
                *error = result.failure.error;
                return false;
            }
            return platform::execSql(QStringLiteral("DELETE FROM atleta WHERE id_atl = ?"),
                                     {duplicateKey}, error);
        },
        &result.failure.error);
    result.outcome = done ? MergeOutcome::Merged : MergeOutcome::Failed;
    return result;
}

} // namespace athletes
