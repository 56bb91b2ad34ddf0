// "Reparar": the tournament pass, then the sweep of orphan events, entries and
// pseudo-tournaments, on one database that holds every kind of orphan and of row that
// must stay.
#include "maintenance/DatabaseRepair.h"
#include "maintenance/OrphanSweep.h"
#include "maintenance/Register.h"
#include "platform/db/DataControl.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "support/AnotherTool.h"
#include "support/SmallDisk.h"
#include "support/SqlRows.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"
#include "tournaments/TournamentFixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <sqlite3.h>

namespace {

using testing_support::sqlRows;

const QString T = QStringLiteral("ARG-CBA-01/03/2025-Nacional");
const QString U = QStringLiteral("URU-MVD-02/02/2025-Local");

class DatabaseRepairTest : public testing_support::TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
    }
    void TearDown() override
    {
        tournaments::unloadFormTor();
        TournamentTest::TearDown();
    }

    static void event(const QString& table, const QString& id_pru)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru) VALUES (?)").arg(table), {id_pru});
    }
    static void entry(const QString& table, const QString& id_pru, const QString& athlete,
                      const QString& tournament)
    {
        exec(QStringLiteral("INSERT INTO %1 (id_pru, id_atl, id_tor) VALUES (?, ?, ?)").arg(table),
             {id_pru, athlete, tournament});
    }
    static void athlete(const QString& key)
    {
        exec("INSERT INTO atleta (id_atl, nombre) VALUES (?, ?)", {key, key});
    }

    // Every kind of row the sweep judges. "GONE" names athletes missing from `atleta`;
    // "3", "35" and "77" are pseudo-tournaments of hand-entered marks, "77" a real one.
    void orphansAndKeepers()
    {
        athlete("A1");
        athlete("A2");
        insertTournament(T, "Copa", "Nacional", "01/03/2025");
        insertTournament(U, "Abierto", "Local", "02/02/2025");
        insertTournament("77", "Numerado", "Local", "01/01/2025");
        insertTournament("3", "Marca 3", "Local", "01/01/2024", "CBA", {}, "-");
        insertTournament("35", "Marca 35", "Local", "01/01/2024", "CBA", {}, "-");

        const QString vel = "velocidad_medio_fondo_fondo";
        event(vel, T + "-M-100-Final_A"); // no entries
        event(vel, T + "-M-200-Final_A"); // only missing athletes
        entry(vel + "_tor_atl", T + "-M-200-Final_A", "GONE1", T);
        entry(vel + "_tor_atl", T + "-M-200-Final_A", "GONE2", T);
        event(vel, T + "-M-Decathlon-100-Final_A"); // a sub-event, judged in its own table
        entry(vel + "_tor_atl", T + "-M-Decathlon-100-Final_A", "A1", T);
        event(vel, U + "-M-100-Final_A"); // the real tournament stays without events
        entry(vel + "_tor_atl", U + "-M-100-Final_A", "GONE1", U);

        event("salto", T + "-M-Largo-Final_A"); // one valid entry keeps the other
        entry("salto_tor_atl", T + "-M-Largo-Final_A", "A1", T);
        entry("salto_tor_atl", T + "-M-Largo-Final_A", "GONE1", T);
        event("salto", T + "-M-Alto-Final_A"); // no entries

        entry("lanzamiento_tor_atl", T + "-M-Bala-Final_A", "A1", T); // no event row

        // A relay team needs its tournament only.
        event("posta", T + "-M-4x100-Final_A");
        exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4) "
             "VALUES (?, ?, 'GONE1', 'GONE2', 'GONE3', 'GONE4'), "
             "('ZZZ-M-4x400-Final_A', 'NOPE', 'A1', 'A2', 'A1', 'A2')",
             {T + "-M-4x100-Final_A", T});
        event("posta", "ZZZ-M-4x400-Final_A");

        entry("combinadas_tor_atl", T + "-M-Decathlon", "GONE1", T);
        entry("combinadas_tor_atl", T + "-F-Heptathlon", "GONE1", T);
        entry("combinadas_tor_atl", T + "-F-Heptathlon", "A2", T);

        // Hand-entered marks: "3"'s athlete is gone (two rows of it), "35"'s is not.
        event("marcha", "3");
        entry("marcha_tor_atl", "3", "GONE1", "3");
        entry("salto_tor_atl", "3", "GONE1", "3");
        event("marcha", "35");
        entry("marcha_tor_atl", "35", "A1", "35");

        // A real tournament whose key happens to be a number keeps its row.
        event("marathon", "77-M-Maraton-Final_A");
        entry("marathon_tor_atl", "77-M-Maraton-Final_A", "GONE1", "77");
    }

    // What the sweep leaves of that database.
    static QStringList keepers()
    {
        return {"marcha|35",
                "posta|" + T + "-M-4x100-Final_A",
                "salto|" + T + "-M-Largo-Final_A",
                "velocidad_medio_fondo_fondo|" + T + "-M-Decathlon-100-Final_A",
                "marcha_tor_atl|35|A1|35",
                "posta_tor_atl|" + T + "-M-4x100-Final_A|GONE1|" + T,
                "salto_tor_atl|" + T + "-M-Largo-Final_A|A1|" + T,
                "salto_tor_atl|" + T + "-M-Largo-Final_A|GONE1|" + T,
                "velocidad_medio_fondo_fondo_tor_atl|" + T + "-M-Decathlon-100-Final_A|A1|" + T,
                "combinadas_tor_atl|" + T + "-F-Heptathlon|A2|" + T,
                "combinadas_tor_atl|" + T + "-F-Heptathlon|GONE1|" + T,
                "torneo|35",
                "torneo|77",
                "torneo|" + T,
                "torneo|" + U};
    }

    // The rows the sweep judges: events by key, entries by key, athlete (a relay's first
    // member) and tournament, then the tournaments' keys.
    static QStringList judgedRows()
    {
        QStringList rows;
        const auto add = [&](const QString& table, const QString& columns) {
            for (const QString& row :
                 sqlRows(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(columns, table)))
                rows << table + u'|' + row;
        };
        for (const QString& table : tournaments::eventTables())
            add(table, "id_pru");
        for (const QString& table : tournaments::entryTables())
            add(table,
                table == "posta_tor_atl" ? "id_pru, id_atl_1, id_tor" : "id_pru, id_atl, id_tor");
        for (const QString& key : sqlRows("SELECT id_tor FROM torneo ORDER BY id_tor"))
            rows << "torneo|" + key;
        return rows;
    }

    // Runs "Reparar" from the main window's menu, answering its question.
    void repairFromMenu(shell::FormMenWindow& men, bool accept = true)
    {
        answerNext(accept);
        if (accept)
            answerNext(true); // the closing notice
        men.repa->trigger();
    }

    static bool tournamentWindowLoaded()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<tournaments::FormTor*>(w))
                return true;
        return false;
    }
};

TEST_F(DatabaseRepairTest, RepairDeletesEveryOrphanAndKeepsEveryOtherRow)
{
    orphansAndKeepers();
    shell::FormMenWindow men;
    men.load();
    ASSERT_TRUE(men.repa->isEnabled());
    tournaments::formTor().listAllTournaments();
    tournaments::formTor().Rut_CmdPrimero();
    ASSERT_TRUE(tournaments::currentTournament().exists);

    // While the repair runs, a window tells its progress and events go on being handled
    // (a timer due at once fires with the window up), and the one pause of the tournament
    // pass finds the bar and the text at the last of the three.
    const auto repairWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "FormReparar" && w->isVisible())
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    bool timerFiredDuringRepair = false;
    QTimer::singleShot(0, [&] { timerFiredDuringRepair = repairWindow() != nullptr; });
    QStringList atPause;
    seams.onPause = [&](int ms) {
        if (QWidget* w = repairWindow()) {
            auto* bar = w->findChild<QProgressBar*>("Barra");
            atPause << QStringLiteral("%1 %2/%3 %4")
                           .arg(ms)
                           .arg(bar->value())
                           .arg(bar->maximum())
                           .arg(w->findChild<QLabel*>("Estado")->text().section(u'(', -1));
        }
    };

    repairFromMenu(men);

    EXPECT_TRUE(timerFiredDuringRepair);
    EXPECT_EQ(atPause, QStringList{"1000 3/3 3 De 3)"});
    EXPECT_EQ(repairWindow(), nullptr);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0], shown(QString::fromUtf8("¿ Desea reparar la base de datos ?")));
    EXPECT_EQ(messages[1], shown("la base de datos se ha reparado correctamente"));
    EXPECT_EQ(judgedRows(), keepers());
    EXPECT_EQ(count("Visor", "Nombre LIKE 'Repara el Torneo%'"), 3) << "every real tournament";
    // The question's pause, then one pause for the whole tournament pass, not one for each.
    EXPECT_EQ(seams.pausedMilliseconds, 500 + 1000);
    EXPECT_EQ(men.men2(), "");
    EXPECT_FALSE(tournaments::currentTournament().exists);
    EXPECT_EQ(tournaments::formTor().Torneo->recordset().RecordCount(), 0);
}

// What the repair's window and the main window's status line show as each statement of
// the repair starts.
struct ShownAtStatement {
    QString sql;
    bool windowUp = false;
    QString step = {}, status = {}, bar = {}, statusLine = {};
};

int recordShown(unsigned, void* context, void*, void* text)
{
    const QString sql = QString::fromUtf8(static_cast<const char*>(text));
    if (sql.startsWith(u'-'))
        return 0; // a trigger's statement: part of its own
    ShownAtStatement shown{sql};
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() != "FormReparar" || !w->isVisible())
            continue;
        shown.windowUp = true;
        shown.step = w->findChild<QLabel*>("Paso")->text();
        shown.status = w->findChild<QLabel*>("Estado")->text();
        const auto* bar = w->findChild<QProgressBar*>("Barra");
        shown.bar = QStringLiteral("%1/%2").arg(bar->value()).arg(bar->maximum());
    }
    shown.statusLine = shell::statusLine();
    static_cast<std::vector<ShownAtStatement>*>(context)->push_back(shown);
    return 0;
}

TEST_F(DatabaseRepairTest, TheWindowTellsEachStepBeforeTheStepReadsOrWrites)
{
    orphansAndKeepers();
    shell::FormMenWindow men;
    men.load();
    const int tables =
        value("SELECT count(DISTINCT tbl_name) FROM sqlite_schema WHERE type = 'index'").toInt();

    // From the question's answer to the closing notice.
    std::vector<ShownAtStatement> seen;
    sqlite3* handle = platform::Database::handle();
    seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
        messages << box.men();
        sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, recordShown, &seen);
        box.CmdAceMen->trigger();
        return box.result();
    });
    seams.onNext<shell::FormAten>([&](shell::FormAten& box) {
        sqlite3_trace_v2(handle, 0, nullptr, nullptr);
        messages << box.men();
        box.CmdAceMen->trigger();
        return box.result();
    });
    men.repa->trigger();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], shown("la base de datos se ha reparado correctamente"));
    ASSERT_FALSE(seen.empty());
    EXPECT_TRUE(seen.front().sql.startsWith("PRAGMA quick_check"))
        << seen.front().sql.toStdString();
    for (const ShownAtStatement& at : seen) {
        ASSERT_TRUE(at.windowUp) << at.sql.toStdString();
        EXPECT_EQ(at.status, at.statusLine) << at.sql.toStdString();
    }
    // The first statement of each step finds the step and its text up.
    QStringList firsts;
    for (const ShownAtStatement& at : seen)
        if (firsts.isEmpty() || !firsts.back().startsWith(at.step + " | "))
            firsts << at.step + " | " + at.status + " | " + at.bar;
    const QStringList steps{
        "Paso 1 de 4 | " + shown("Comprobando la base de datos...") + " | 0/0",
        "Paso 2 de 4 | " +
            shown(QString::fromUtf8("Reconstruyendo los índices de la base de datos")) + " | 0/0",
        "Paso 3 de 4 | " + shown("REPARANDO") + " | 0/0",
        "Paso 4 de 4 | " + shown("Reparando...") + " | 0/0"};
    EXPECT_EQ(firsts, steps);
    // The re-index counts its tables, the tournament pass its tournaments.
    const auto firstOf = [&](const QString& start) {
        for (const ShownAtStatement& at : seen)
            if (at.sql.startsWith(start))
                return at.status + " | " + at.bar;
        return QString();
    };
    EXPECT_EQ(
        firstOf("REINDEX"),
        shown(QString::fromUtf8("Reconstruyendo los índices de la base de datos: %1 de %2 tablas"))
                .arg(0)
                .arg(tables) +
            QStringLiteral(" | 0/%1").arg(tables));
    EXPECT_TRUE(firstOf("INSERT INTO Visor").endsWith(" (1 De 3) | 1/3"))
        << firstOf("INSERT INTO Visor").toStdString();
}

TEST_F(DatabaseRepairTest, SweepCountsEachStepAndTellsItsProgress)
{
    orphansAndKeepers();
    QStringList progress;
    const maintenance::SweepOutcome out =
        maintenance::sweepOrphans([&](const QString& text) { progress << text; });
    ASSERT_TRUE(out.ok) << out.error.toStdString();
    // Campo a traves, lanzamiento, marathon, marcha, obstaculo, posta, salto, velocidad,
    // prueba de calle (events, entries), the combined entries, the pseudo-tournaments:
    // "3" once for its two entries, "77" not, being real.
    const std::vector<int> deleted{0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 3, 3, 0, 0, 1, 1};
    EXPECT_EQ(out.deleted, deleted);
    QStringList expected(9, " 1/ 1");
    expected << " 3/ 3"
             << " 3/ 3"
             << " 1/ 1"
             << " 1/ 1";
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(judgedRows(), keepers());
    EXPECT_EQ(maintenance::orphanRules().size(), 19u);
}

TEST_F(DatabaseRepairTest, DatabaseWithoutOrphansIsLeftAsItWas)
{
    orphansAndKeepers();
    ASSERT_TRUE(maintenance::sweepOrphans().ok);
    const QStringList before = snapshot();
    shell::FormMenWindow men;
    men.load();

    repairFromMenu(men);

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], shown("la base de datos se ha reparado correctamente"));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(DatabaseRepairTest, CancelOrCloseChangesNothingAndLoadsNoWindow)
{
    orphansAndKeepers();
    const QStringList before = snapshot();
    shell::FormMenWindow men;
    men.load();

    answerNext(false);
    men.repa->trigger();
    seams.onNext<shell::FormAten>([](shell::FormAten& box) {
        box.reject(); // the title bar's close box
        return box.result();
    });
    men.repa->trigger();

    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(seams.modalHandlers.empty());
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(seams.pausedMilliseconds, 0);
    EXPECT_FALSE(tournamentWindowLoaded());
}

TEST_F(DatabaseRepairTest, DamagedFileIsRefusedBeforeAnyChange)
{
    orphansAndKeepers();
    // Garbage over one index page: the tables read as before, the file check fails.
    const int page =
        value("SELECT rootpage FROM sqlite_master WHERE name = 'ix_visor_fecha_hora'").toInt();
    const int pageSize = value("PRAGMA page_size").toInt();
    ASSERT_GT(page, 1);
    const QStringList before = snapshot();
    platform::Database::close();
    {
        QFile file(db.databaseFile());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(qint64(page - 1) * pageSize));
        file.write(QByteArray(pageSize, '\x5A'));
    }
    ASSERT_TRUE(platform::Database::open(db.databaseFile()));
    ASSERT_TRUE(maintenance::fileDamage().has_value());
    shell::FormMenWindow men;
    men.load();

    answerNext(true);
    answerNext(true);
    men.repa->trigger();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(
        shown(QString::fromUtf8("La base de datos está dañada y no se ha modificado: "))))
        << messages[1].toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_FALSE(tournamentWindowLoaded());
}

TEST_F(DatabaseRepairTest, TournamentThatCannotBeRepairedStopsTheSweep)
{
    orphansAndKeepers();
    // The same athlete twice in one event, once without a tournament: the repair of Copa
    // would give both the same key.
    entry("salto_tor_atl", T + "-M-Largo-Final_A", "A1", QString());
    const QStringList before = judgedRows();
    shell::FormMenWindow men;
    men.load();

    // The notice in each language, the tournament's name and the athlete's key as stored.
    const std::pair<const char*, QString> notices[] = {
        {"Español", shown("No se pudieron reparar estos torneos:") +
                        QString::fromUtf8(" Copa: el atleta A1 está inscripto dos veces")},
        {"Ingles", "These Competitions Could Not Be Repaired: Copa: the athlete A1 is entered "
                   "twice"}};
    for (const auto& [language, notice] : notices) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        messages.clear();
        repairFromMenu(men);

        ASSERT_EQ(messages.size(), 2);
        EXPECT_TRUE(messages[1].startsWith(notice)) << messages[1].toStdString();
        EXPECT_EQ(judgedRows(), before) << "no orphan deleted";
        EXPECT_FALSE(tournaments::currentTournament().exists);
    }
}

TEST_F(DatabaseRepairTest, SweepThatFailsHalfWayLeavesEveryRowAsItWas)
{
    orphansAndKeepers();
    // The tournament pass changes nothing more when run again.
    ASSERT_TRUE(tournaments::repairAllTournaments().empty());
    const QStringList before = snapshot();
    // Steps before the jumps have deleted rows when their orphan "Alto" cannot go.
    lockTable("salto");
    shell::FormMenWindow men;
    men.load();

    repairFromMenu(men);

    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].startsWith(shown(QString::fromUtf8(
        "No se pudieron borrar los registros huérfanos; la base de datos quedó como estaba: "))))
        << messages[1].toStdString();
    EXPECT_TRUE(messages[1].contains("tabla bloqueada"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(men.men2(), "");
}

// Outside the write-ahead journal a sweep on a full disk is told as the disk being full, in
// the interface language, never in the engine's English, and deletes nothing.
TEST_F(DatabaseRepairTest, ASweepOnAFullDiskIsToldInWords)
{
    QTemporaryDir elsewhere;
    const QString folder = elsewhere.path() + QStringLiteral("/disco/");
    const testing_support::SmallDisk disk(folder, 2048);
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    const QString fixtureFile = platform::Database::filePath();
    const auto fixtureBack = qScopeGuard([&] { platform::Database::open(fixtureFile); });
    ASSERT_TRUE(platform::Database::open(folder + "base.db"));
    ASSERT_EQ(value("PRAGMA journal_mode=DELETE").toString(), "delete");
    orphansAndKeepers();
    const QStringList before = judgedRows();
    ASSERT_TRUE(testing_support::SmallDisk::fillUp(folder + "relleno"));
    for (const auto& [language, words] :
         {std::pair{"Español", "El Disco De La Base De Datos Está Lleno"},
          std::pair{"Ingles", "The Disk Of The Database Is Full"},
          std::pair{"Portugues", "O Disco Do Banco De Dados Está Cheio"}}) {
        SCOPED_TRACE(language);
        shell::mod().Idioma_Actual = QString::fromUtf8(language);
        const maintenance::SweepOutcome sweep = maintenance::sweepOrphans({});
        EXPECT_FALSE(sweep.ok);
        EXPECT_EQ(sweep.error, QString::fromUtf8(words));
        EXPECT_EQ(judgedRows(), before);
    }
}

TEST_F(DatabaseRepairTest, IndexesAnotherToolRebuiltAreRebuiltBeforeTheSweep)
{
    // Another tool orders NOCASE by ASCII letters only: in its indexes the athlete "ña"
    // is not where this program looks for it.
    insertTournament(T, "Copa", "Nacional", "01/03/2025");
    ASSERT_TRUE(testing_support::runAsAnotherTool(
        db.databaseFile(), "INSERT INTO atleta (id_atl, nombre) VALUES ('\u00D1b', 'x'), "
                           "('\u00F1a', 'y'), ('\u00D1c', 'z'); REINDEX;"));
    event("salto", T + "-M-Largo-Final_A");
    entry("salto_tor_atl", T + "-M-Largo-Final_A", QString::fromUtf8("ña"), T);
    ASSERT_EQ(count("atleta", "id_atl = ?", {QString::fromUtf8("ña")}), 0)
        << "the other tool's index misses the athlete";
    shell::FormMenWindow men;
    men.load();

    repairFromMenu(men);

    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], shown("la base de datos se ha reparado correctamente"));
    EXPECT_EQ(count("salto_tor_atl"), 1);
    EXPECT_EQ(count("salto"), 1);
    EXPECT_EQ(value("PRAGMA integrity_check").toString(), "ok");
}

} // namespace
