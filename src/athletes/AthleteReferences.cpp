#include "athletes/AthleteReferences.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/KeyedChange.h"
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
                *error = platform::refusalOf(q);
            return std::nullopt;
        }
        if (q.next())
            return true;
    }
    return false;
}

QString KeyChangeFailure::message() const
{
    QStringList parts;
    if (!conflicts.isEmpty())
        parts << QString::fromUtf8("El atleta está inscripto con ambas claves en: ") +
                     conflicts.join(QStringLiteral(", "));
    if (!relayConflicts.isEmpty())
        parts << QString::fromUtf8("El atleta correría dos postas del mismo equipo en: ") +
                     relayConflicts.join(QStringLiteral(", "));
    if (parts.isEmpty())
        return error;
    return parts.join(QStringLiteral(". "));
}

namespace {

// Relay teams in which one leg holds `oldKey` and another `newKey`: after the change one
// athlete would run both. Each is named by its event key and team name.
bool findRelayConflicts(const QString& oldKey, const QString& newKey, KeyChangeFailure& failure)
{
    if (platform::foldEquals(oldKey, newKey))
        return true; // the same legs under another spelling
    QStringList members;
    for (const KeyColumn& k : athleteKeyColumns())
        if (!k.individual)
            members << quoteIdentifier(k.column);
    QSqlQuery q(platform::Database::connection());
    const QString sql = QStringLiteral("SELECT id_pru, Nombre, %1 FROM posta_tor_atl WHERE %2")
                            .arg(members.join(QStringLiteral(", ")),
                                 members.join(QStringLiteral(" = ? OR ")) + QStringLiteral(" = ?"));
    if (!platform::prepare(q, sql, QVariantList(members.size(), oldKey), &failure.error))
        return false;
    if (!q.exec()) {
        failure.error = platform::refusalOf(q);
        return false;
    }
    while (q.next()) {
        bool hasNew = false;
        for (int m = 0; m < members.size(); ++m)
            hasNew = hasNew || platform::foldEquals(q.value(2 + m).toString(), newKey);
        if (!hasNew)
            continue;
        const QString team = q.value(1).toString();
        failure.relayConflicts << q.value(0).toString() +
                                      (team.isEmpty() ? QString() : u' ' + team);
    }
    return true;
}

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
            failure.error = platform::refusalOf(q);
            return false;
        }
        while (q.next())
            failure.conflicts << q.value(0).toString();
    }
    return findRelayConflicts(oldKey, newKey, failure) && failure.conflicts.isEmpty() &&
           failure.relayConflicts.isEmpty();
}

} // namespace

bool replaceAthleteKey(const QString& oldKey, const QString& newKey, KeyChangeFailure* failure)
{
    KeyChangeFailure local;
    KeyChangeFailure& f = failure ? *failure : local;
    f = {};
    QString why;
    const bool moved = platform::inKeyedTransaction(
        {oldKey, newKey}, QString::fromUtf8("la clave del atleta está vacía"),
        [&](QString* error) {
            if (!findConflicts(oldKey, newKey, f)) {
                *error = f.error;
                return false;
            }
            for (const KeyColumn& k : athleteKeyColumns()) {
                const QString col = quoteIdentifier(k.column);
                if (!platform::execSql(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                                           .arg(quoteIdentifier(k.table), col),
                                       {newKey, oldKey}, error))
                    return false;
            }
            return true;
        },
        &why);
    if (!moved && f.error.isEmpty())
        f.error = why;
    return moved;
}

MergeResult mergeAthletes(const QString& keepKey, const QString& duplicateKey)
{
    MergeResult result;
    if (platform::foldEquals(keepKey, duplicateKey)) {
        result.outcome = MergeOutcome::SameAthlete;
        return result;
    }
    // Whether the key is an athlete's; nothing when the database refuses the look-up, whose
    // reason the failure keeps: a refused read is no missing athlete.
    const auto exists = [&result](const QString& key) -> std::optional<bool> {
        QString refused;
        const bool found = platform::scalar(QStringLiteral("SELECT 1 FROM atleta WHERE id_atl = ?"),
                                            {key}, &refused)
                               .has_value();
        if (!found && !refused.isEmpty()) {
            result.failure.error = refused;
            return std::nullopt;
        }
        return found;
    };
    const std::optional<bool> duplicate = exists(duplicateKey);
    if (!duplicate)
        return result;
    if (!*duplicate) {
        result.outcome = MergeOutcome::NoDuplicate;
        return result;
    }
    const std::optional<bool> kept = exists(keepKey);
    if (!kept)
        return result;
    if (!*kept) {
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
