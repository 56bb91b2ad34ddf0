#include "maintenance/DatabaseRepair.h"

#include "maintenance/OrphanSweep.h"
#include "platform/db/Database.h"
#include "platform/seams/Seams.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QSqlError>
#include <QSqlQuery>

namespace maintenance {
namespace {

// The tournament window after the repair: its list emptied, so no tournament is current
// until the user brings one back.
void leaveNoCurrentTournament()
{
    tournaments::FormTor& window = tournaments::formTor();
    window.Rut_Car_Act_tor();
    window.Movi_Reg();
    window.Rut_Car_Cat_Tor();
}

} // namespace

std::optional<QString> fileDamage()
{
    QSqlQuery q(platform::Database::connection());
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return q.lastError().text();
    if (!q.next())
        return QStringLiteral("the check gave no answer");
    const QString first = q.value(0).toString();
    if (first == QLatin1String("ok"))
        return std::nullopt;
    return first;
}

void repairDatabase()
{
    if (!shell::question(QString::fromUtf8("¿ Desea reparar la base de datos ?")))
        return;
    platform::seams::pause(500);

    // A sweep over a damaged file could take good rows for orphans: nothing is changed.
    if (const auto damage = fileDamage()) {
        shell::noticeFilled(
            QString::fromUtf8("La base de datos está dañada y no se ha modificado: %1"), {*damage});
        return;
    }
    // Indexes another tool rebuilt would miss rows whose keys hold letters outside ASCII.
    QString error;
    if (!platform::Database::reindex(&error)) {
        shell::noticeFilled(QStringLiteral("No se pudo reparar la base de datos: %1"), {error});
        return;
    }

    const std::vector<tournaments::RepairFailure> failures = tournaments::repairAllTournaments();
    if (!failures.empty()) {
        shell::notice(tournaments::repairFailuresNotice(failures));
        leaveNoCurrentTournament();
        return;
    }
    shell::setStatusLine(QStringLiteral("Reparando..."));
    const SweepOutcome sweep = sweepOrphans(shell::setStatusLine);
    shell::setStatusLine(QString());
    if (sweep.ok)
        shell::notice(QStringLiteral("la base de datos se ha reparado correctamente"));
    else
        shell::noticeFilled(QString::fromUtf8("No se pudieron borrar los registros huérfanos; la "
                                              "base de datos quedó como estaba: %1"),
                            {sweep.error});
    leaveNoCurrentTournament();
}

} // namespace maintenance
