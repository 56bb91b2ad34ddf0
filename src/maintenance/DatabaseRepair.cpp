#include "maintenance/DatabaseRepair.h"

#include "maintenance/OrphanSweep.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/seams/Seams.h"
#include "platform/ui/InputBlock.h"
#include "shell/DatabaseIndexes.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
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

// The window shown while the repair runs, up before its first step: which step of how
// many, what it is doing (as the status line tells it) and a bar (tables re-indexed,
// tournaments repaired). The repair runs on the window's thread; between two steps of it
// the windows paint, and no key or click reaches any of them (this one's Escape
// included), so nothing else writes while the repair runs and the repair is never left
// half done.
class RepairWindow : public QDialog {
public:
    static constexpr int kSteps = 4; // the file check, the indexes, the tournaments, the sweep

    explicit RepairWindow(QWidget* parent) : QDialog(parent)
    {
        setObjectName(QStringLiteral("FormReparar"));
        setWindowTitle(shell::Rut_Traducir_Texto(QStringLiteral("Reparar")));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setWindowModality(Qt::ApplicationModal);
        Paso = new QLabel(this);
        Paso->setObjectName(QStringLiteral("Paso"));
        Estado = new QLabel(this);
        Estado->setObjectName(QStringLiteral("Estado"));
        Estado->setMinimumWidth(420);
        Estado->setWordWrap(true);
        Barra = new QProgressBar(this);
        Barra->setObjectName(QStringLiteral("Barra"));
        Barra->setFormat(QStringLiteral("%v / %m"));
        Barra->setRange(0, 0);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(Paso);
        layout->addWidget(Estado);
        layout->addWidget(Barra);
    }

    // Step `number` of kSteps begins, with the status line set to what it does. The first
    // shows the window.
    void step(int number)
    {
        if (!m_block) {
            show();
            m_block.emplace(); // made once shown, so that it holds this window too
        }
        Paso->setText(shell::Rut_Traducir_Con(QStringLiteral("Paso %1 de %2"),
                                              {QString::number(number), QString::number(kSteps)}));
        refresh();
    }
    // The status line as it stands, and `done` of `total` on the bar (none: a bar that
    // only says the step is under way).
    void refresh(int done = 0, int total = 0)
    {
        if (const QString status = shell::statusLine(); !status.isEmpty())
            Estado->setText(status);
        Barra->setRange(0, total);
        Barra->setValue(done);
        paint();
    }
    void reject() override {} // a repair is not stopped halfway

    QLabel* Paso = nullptr;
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

// How the repair ended: what stopped it (nothing when it went through), and whether the
// tournament pass ran (the tournament window then holds its list).
struct RepairEnd {
    std::optional<shell::FilledText> failure;
    bool tournamentsWalked = false;
};

// The steps of the repair in its window; their end is told once the window is gone.
RepairEnd repairInWindow()
{
    RepairWindow window(shell::FormMenWindow::loadedInstance());

    // A sweep over a damaged file could take good rows for orphans: nothing is changed.
    shell::setStatusLine(QStringLiteral("Comprobando la base de datos..."));
    window.step(1);
    if (const auto damage = fileDamage())
        return {shell::FilledText(
            QString::fromUtf8("La base de datos está dañada y no se ha modificado: %1"),
            {*damage})};

    // Indexes another tool rebuilt would miss rows whose keys hold letters outside ASCII.
    shell::setStatusLine(QString::fromUtf8("Reconstruyendo los índices de la base de datos"));
    window.step(2);
    QString error;
    const bool reindexed = platform::Database::reindex(
        platform::Database::connection(),
        [&window](int done, int total) {
            const shell::FilledText status = shell::reindexStatus(done, total);
            shell::setStatusLineFilled(status.key, status.values);
            window.refresh(done, total);
        },
        &error);
    if (!reindexed)
        return {
            shell::FilledText(QStringLiteral("No se pudo reparar la base de datos: %1"), {error})};

    shell::setStatusLine(QStringLiteral("REPARANDO"));
    window.step(3);
    const std::vector<tournaments::RepairFailure> failures = tournaments::repairAllTournaments(
        [&window](int done, int total) { window.refresh(done, total); });
    if (!failures.empty())
        return {tournaments::repairFailuresNotice(failures), true};

    shell::setStatusLine(QStringLiteral("Reparando..."));
    window.step(4);
    const SweepOutcome sweep = sweepOrphans([&window](const QString& status) {
        shell::setStatusLine(status);
        window.refresh();
    });
    if (!sweep.ok)
        return {shell::FilledText(
                    QString::fromUtf8("No se pudieron borrar los registros huérfanos; la base de "
                                      "datos quedó como estaba: %1"),
                    {sweep.error}),
                true};
    return {std::nullopt, true};
}

} // namespace

std::optional<QString> fileDamage()
{
    QSqlQuery q(platform::Database::connection());
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return platform::refusalOf(q);
    if (!q.next())
        return shell::Rut_Traducir_Texto(QString::fromUtf8("la comprobación no dio respuesta"));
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

    const RepairEnd end = repairInWindow();
    shell::setStatusLine(QString());
    if (end.failure)
        shell::notice(*end.failure);
    else
        shell::notice(QStringLiteral("la base de datos se ha reparado correctamente"));
    if (end.tournamentsWalked)
        leaveNoCurrentTournament();
}

} // namespace maintenance
