#include "maintenance/OrphanSweep.h"

#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "tournaments/TournamentStore.h"

#include <QSet>
#include <QSqlQuery>

namespace maintenance {
namespace {

using platform::quoteIdentifier;

// Key of a hand-entered mark's pseudo-tournament: a plain number. A real tournament's key
// never is one.
const QString kNumericKey =
    QStringLiteral("%1.id_tor GLOB '[0-9]*' AND %1.id_tor NOT GLOB '*[^0-9]*'");

// True when the row named `outer` is kept under `rule`. NOT EXISTS rather than NOT IN: a
// row without a key is kept by nothing, and a keyless row among the keepers keeps no
// other row.
QString kept(const OrphanRule& rule, const QString& outer)
{
    QString from = quoteIdentifier(rule.keptBy) + QStringLiteral(" K");
    if (!rule.keptByEventRow) {
        if (rule.athleteNeeded)
            from += QStringLiteral(" JOIN atleta A ON A.id_atl = K.id_atl");
        from += QStringLiteral(" JOIN torneo T ON T.id_tor = K.id_tor");
    }
    return QStringLiteral("EXISTS (SELECT 1 FROM %1 WHERE K.id_pru = %2.id_pru)").arg(from, outer);
}

bool run(QSqlQuery& q, const QString& sql, const QVariantList& params, QString* why)
{
    if (!platform::prepare(q, sql, params, why))
        return false;
    if (q.exec())
        return true;
    *why = platform::refusalOf(q);
    return false;
}

} // namespace

const std::vector<OrphanRule>& orphanRules()
{
    static const std::vector<OrphanRule> rules = [] {
        std::vector<OrphanRule> out;
        for (const QString& events : tournaments::eventTables()) {
            const QString entries = events + QStringLiteral("_tor_atl");
            // A relay team names its members in four columns; only its tournament counts.
            const bool athlete = events != QLatin1String("posta");
            out.push_back({events, entries, false, athlete, false});
            out.push_back({entries, events, true, athlete, true});
        }
        const QString combined = QStringLiteral("combinadas_tor_atl");
        out.push_back({combined, combined, false, true, true});
        return out;
    }();
    return rules;
}

QString orphanDeletion(const OrphanRule& rule)
{
    const QString table = quoteIdentifier(rule.table);
    return QStringLiteral("DELETE FROM %1 WHERE NOT %2").arg(table, kept(rule, table));
}

QString orphanTournamentKeys(const OrphanRule& rule)
{
    return QStringLiteral("SELECT DISTINCT X.id_tor FROM %1 X WHERE %2 AND NOT %3")
        .arg(quoteIdentifier(rule.table), kNumericKey.arg(QStringLiteral("X")),
             kept(rule, QStringLiteral("X")));
}

SweepOutcome sweepOrphans(const std::function<void(const QString&)>& progress)
{
    SweepOutcome outcome;
    const auto report = [&](int rows) {
        if (rows > 0 && progress)
            progress(QStringLiteral(" %1/ %1").arg(rows));
        outcome.deleted.push_back(rows);
    };
    outcome.ok = platform::inTransaction(
        [&](QString* why) {
            QSqlQuery q(platform::Database::connection());
            // The pseudo-tournaments are gathered before their entries go.
            QSet<QString> pseudoTournaments;
            for (const OrphanRule& rule : orphanRules()) {
                if (rule.gathersTournaments) {
                    if (!run(q, orphanTournamentKeys(rule), {}, why))
                        return false;
                    while (q.next())
                        pseudoTournaments.insert(q.value(0).toString());
                }
                if (!run(q, orphanDeletion(rule), {}, why))
                    return false;
                report(q.numRowsAffected());
            }
            QStringList keys = pseudoTournaments.values();
            keys.sort();
            int gone = 0;
            // By equal keys: "3" is the beginning of "35".
            for (const QString& key : keys) {
                if (!run(q,
                         QStringLiteral("DELETE FROM torneo WHERE id_tor = ? AND Automatico = '-'"),
                         {key}, why))
                    return false;
                gone += q.numRowsAffected();
            }
            report(gone);
            return true;
        },
        &outcome.error);
    return outcome;
}

} // namespace maintenance
