#include "maintenance/DatabaseRepair.h"

#include "maintenance/OrphanSweep.h"
#include "platform/db/Database.h"
#include "platform/seams/Seams.h"
#include "platform/ui/InputBlock.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QSqlError>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <optional>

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

// The window shown while the repair runs: which tournament of how many on a bar, then
// the sweep's steps. The repair runs on the window's thread, a tournament at a time
// through the tournament window; between two steps the windows paint, and no key or
// click reaches any of them (this one's Escape included), so nothing else writes while
// the repair runs and the repair is never left half done.
class RepairWindow : public QDialog {
public:
    explicit RepairWindow(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FormReparar"));
        setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Reparar")));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
        Estado = new QLabel(shell::Rut_Traducir_Texto(QStringLiteral("Reparando...")), this);
        Estado->setMinimumWidth(360);
        Barra = new QProgressBar(this);
        Barra->setObjectName(QStringLiteral("Barra"));
        Barra->setFormat(QStringLiteral("%v / %m"));
        Barra->setRange(0, 0);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Estado);
        layout->addWidget(Barra);
        show();
        paint();
        m_block.emplace(); // made once shown, so that it holds this window too
    }

    // Tournament `done` of `total` is being repaired, as the status line tells it.
    void tournament(int done, int total, const QString& status)
    {
        Barra->setRange(0, total);
        Barra->setValue(done);
        Estado->setText(status);
        paint();
    }
    // A step of the sweep that follows.
    void sweep(const QString& status)
    {
        Barra->setRange(0, 0);
        Estado->setText(status);
        paint();
    }
    void reject() override {} // a repair is not stopped halfway

    QLabel* Estado = nullptr;
    QProgressBar* Barra = nullptr;

private:
    static void paint()
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    std::optional<platform::UserInputBlock> m_block;
};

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

    std::vector<tournaments::RepairFailure> failures;
    SweepOutcome sweep;
    {
        RepairWindow window(shell::FormMenWindow::loadedInstance());
        failures = tournaments::repairAllTournaments([&window](int done, int total) {
            window.tournament(done, total, shell::statusLine());
        });
        if (failures.empty()) {
            shell::setStatusLine(QStringLiteral("Reparando..."));
            window.sweep(shell::statusLine());
            sweep = sweepOrphans([&window](const QString& status) {
                shell::setStatusLine(status);
                window.sweep(shell::statusLine());
            });
            shell::setStatusLine(QString());
        }
    }
    if (!failures.empty()) {
        const shell::FilledText failed = tournaments::repairFailuresNotice(failures);
        shell::noticeFilled(failed.key, failed.values);
        leaveNoCurrentTournament();
        return;
    }
    if (sweep.ok)
        shell::notice(QStringLiteral("la base de datos se ha reparado correctamente"));
    else
        shell::noticeFilled(QString::fromUtf8("No se pudieron borrar los registros huérfanos; la "
                                              "base de datos quedó como estaba: %1"),
                            {sweep.error});
    leaveNoCurrentTournament();
}

} // namespace maintenance
