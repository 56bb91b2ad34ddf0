// "Recibir": the inspection of the chosen file, the lists, the question and the merge of
// the file's 21 tables into the working database.
#include "ReceivedFiles.h"
#include "maintenance/ForeignFile.h"
#include "maintenance/ReceiveDatabase.h"
#include "maintenance/ReceivedBounds.h"
#include "maintenance/ReceivedLists.h"
#include "maintenance/ReceivedMerge.h"
#include "maintenance/Register.h"
#include "shell/CancelWindow.h"
#include "shell/FormAyu.h"
#include "support/AnotherTool.h"
#include "support/SqlRows.h"
#include "tournaments/TournamentFixture.h"

#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/Schema.h"
#include "shell/Translation.h"
#include "tournaments/TournamentStore.h"

#include <QApplication>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>
#include <utility>

namespace {

using namespace testing_support;

// An event's key is its tournament's key, a "-" and the rest, as in kMeeting's events. The merge
// tests lean on this: belonging to a tournament is judged by the event's key as well as by id_tor.
const QString kSent = QStringLiteral("ARG-CBA-01/03/2026-Nacional");
const QString kLocal =
    QStringLiteral("ARG-MZA-05/03/2026-Local"); // a tournament of this installation

// A received file: tournament kSent (vivo "S") with a jump and a walk, a relay, athletes.
const QByteArray kMeeting =
    QByteArray(kReceivedTables) + "INSERT INTO torneo VALUES ('" + kSent.toUtf8() +
    "', 'Copa Recibida', '01/03/2026', '02/03/2026', 'X', 'S');"
    "INSERT INTO atleta VALUES ('ARG-1', 'Zoe Paz', 'clu', 'aso', 'fp', "
    "'fn'), ('ARG-2', 'Ana Ruiz', 'CLU', 'ASO', 'FP', 'FN'), "
    "('ARG-3', 'Luz Sol', 'C', 'A', 'P', 'N');"
    "INSERT INTO salto VALUES ('" +
    kSent.toUtf8() +
    "-F-Largo-Final_A', 'Largo');"
    "INSERT INTO salto_tor_atl VALUES ('" +
    kSent.toUtf8() + "-F-Largo-Final_A', 'ARG-1', '" + kSent.toUtf8() + "', '5.10'), ('" +
    kSent.toUtf8() + "-F-Largo-Final_A', 'ARG-2', '" + kSent.toUtf8() +
    "', 'DNF');"
    "INSERT INTO marcha VALUES ('" +
    kSent.toUtf8() +
    "-F-20km-Final_A', '20km');"
    "INSERT INTO marcha_tor_atl VALUES ('" +
    kSent.toUtf8() + "-F-20km-Final_A', 'ARG-3', '" + kSent.toUtf8() + "', '1:35:00');";

// The lines a list viewer shows, each followed by a line feed.
QString shownLines(const shell::FormAyu& viewer)
{
    QString text;
    // A viewer without a model gives an empty text instead of a crash.
    const QAbstractItemModel* lines = viewer.Lineas->model();
    for (int row = 0; lines && row < lines->rowCount(); ++row)
        text += lines->index(row, 0).data().toString() + u'\n';
    return text;
}

// A test writes `file`, sets how windows are answered and then calls receive(), which runs the
// whole menu action and comes back when it is over. The answers must therefore stand before the
// call. Afterwards `messages`, `lists` and the rows of the working database tell what happened.
class ReceiveTest : public TournamentTest {
protected:
    void SetUp() override
    {
        TournamentTest::SetUp();
        maintenance::registerWindows();
        // Only a default: a test that checks the path in a notice sets another name before it
        // writes.
        file = dir.filePath("envio.db");
    }

    // Tests call this repeatedly on one path with the same CREATE TABLE statements, so each call
    // has to begin a new database and not add to the last one.
    void write(const QByteArray& script) { writeDatabaseFile(file, script); }
    // kMeeting and 60,000 more athletes: a file whose reading and merge take a while.
    void writeLargeMeeting()
    {
        // One transaction around all the inserts; without it each of the 60,000 rows would be a
        // commit of its own and the writing would be slow. With kMeeting's three the file holds
        // 60,003 athletes.
        QByteArray script = "BEGIN;" + kMeeting;
        for (int i = 0; i < 60000; ++i)
            script += QStringLiteral("INSERT INTO atleta VALUES ('M-%1', 'Atleta %1', 'C', 'A', "
                                     "'P', 'N');")
                          .arg(i)
                          .toUtf8();
        write(script + "COMMIT;");
    }
    // Escape, as soon as events are handled, on the window then shown modally: its name,
    // and whether it holds every other window back.
    static void escapeTheModalWindow(QString& name, bool& holdsOthers)
    {
        // With no modal window open the two results keep their first values, and the caller's
        // check of the name then fails.
        QWidget* w = QApplication::activeModalWidget();
        if (!w)
            return;
        name = w->objectName();
        holdsOthers = w->windowModality() == Qt::ApplicationModal;
        QTest::keyClick(w, Qt::Key_Escape);
    }

    // Every list window and message window of a receive, answered; the lists' texts kept.
    void answerReceive(bool accept)
    {
        // Stays in force until it is replaced, so later menu actions of the same test are answered
        // in the same way. A dialog that is neither a list nor a message gets nullopt, which means
        // that it is not answered here.
        seams.answerApart = [this, accept](QDialog& d) -> std::optional<int> {
            if (auto* viewer = dynamic_cast<shell::FormAyu*>(&d)) {
                lists << viewer->windowTitle() + u'\n' + shownLines(*viewer);
                return QDialog::Accepted;
            }
            if (auto* box = dynamic_cast<shell::FormAten*>(&d)) {
                messages << box->men();
                (accept ? box->CmdAceMen : box->cmdCerMen)->trigger();
                return box->result();
            }
            return std::nullopt;
        };
    }
    void receive(const QString& chosen)
    {
        // The file dialog takes its answer from this queue, so the name goes in before the action
        // starts. An empty name stands for a cancelled dialog.
        seams.fileAnswers.push_back(chosen);
        shell::menuAction(QStringLiteral("rec"))();
    }

    static QStringList merged()
    {
        // Five tables in one list, the first column naming the table so that the order is fixed
        // across them. For relays it shows the first and the fifth member, one inside the key and
        // one outside it. Tests that must prove that nothing at all changed compare snapshot()
        // instead.
        return sqlRows("SELECT 'torneo', id_tor, Nombre, vivo FROM torneo UNION ALL "
                       "SELECT 'atleta', id_atl, Nombre, Club FROM atleta UNION ALL "
                       "SELECT 'salto', id_pru, id_atl, marca FROM salto_tor_atl UNION ALL "
                       "SELECT 'marcha', id_pru, id_atl, marca FROM marcha_tor_atl UNION ALL "
                       "SELECT 'posta', id_pru, id_atl_1, id_atl_5 FROM posta_tor_atl "
                       "ORDER BY 1, 2, 3");
    }

    QTemporaryDir dir;
    QString file;
    // Title and lines of each list window, in the order shown. Tests that receive more than once
    // clear it together with `messages`.
    QStringList lists;
};

} // namespace

TEST_F(ReceiveTest, TheInspectionRefusesWhatIsNoSoundExchangeFileAndSaysWhy)
{
    struct Case {
        const char* name;
        QByteArray script; // run by another tool; empty: `bytes` written as they stand
        QByteArray bytes;
        const char* reason; // empty: accepted
    };
    const QByteArray good = kMeeting;
    // 512 zero bytes with a text of exactly 15 characters put over 15 of them, so the length stays
    // 512.
    QByteArray access(512, '\0');
    access.replace(4, 15, "Standard Jet DB");
    // Several scripts are kReceivedTables with one statement replaced. The searched text must
    // match that constant to the letter: if it does not, replace() changes nothing, the file stays
    // sound and the case fails for want of a refusal.
    const std::vector<Case> cases{
        {"a text file", {}, "Nombre;Club\r\nAna;CLU\r\n", "no es una base de datos"},
        {"an Access file", {}, access, "no es una base de datos"},
        {"an empty file", {}, "", "no es una base de datos"},
        {"no vivo",
         "CREATE TABLE torneo (id_tor, Nombre, Inicio, Fin); CREATE TABLE atleta "
         "(id_atl, Nombre, Club, asociacion, federacionpro, federacionnac);",
         {},
         "\"vivo\""},
        {"torneo a view",
         "CREATE TABLE t (id_tor, Nombre, Inicio, Fin, vivo); CREATE VIEW "
         "torneo AS SELECT * FROM t; CREATE TABLE atleta (id_atl, Nombre, "
         "Club, asociacion, federacionpro, federacionnac);",
         {},
         "la tabla \"torneo\""},
        {"no atleta",
         "CREATE TABLE torneo (id_tor, Nombre, Inicio, Fin, vivo);",
         {},
         "la tabla \"atleta\""},
        {"a write-ahead file", "PRAGMA journal_mode=WAL;" + good, {}, "WAL"},
        // Every table the merge reads must be a plain table: a view's query could run
        // without end inside the merge's transaction.
        {"salto a view without end",
         QByteArray(kReceivedTables)
             .replace("CREATE TABLE salto (id_pru TEXT, nombre TEXT);",
                      "CREATE VIEW salto AS WITH RECURSIVE n(i) AS "
                      "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT "
                      "'x' AS id_pru, i AS nombre FROM n;"),
         {},
         "no es una tabla común"},
        // The engine reaches an object by the name its definition gives, whatever the
        // schema row stores: a name stored as a BLOB equals no text there.
        {"salto a view without end named as a BLOB",
         QByteArray(kReceivedTables)
                 .replace("CREATE TABLE salto (id_pru TEXT, nombre TEXT);",
                          "CREATE VIEW salto AS WITH RECURSIVE n(i) AS "
                          "(SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT "
                          "'x' AS id_pru, i AS nombre FROM n;") +
             "PRAGMA writable_schema=ON; UPDATE sqlite_schema SET name = CAST(name || "
             "char(0) AS BLOB) WHERE name = 'salto';",
         {},
         "no es una tabla común"},
        {"salto_tor_atl virtual",
         QByteArray(kReceivedTables)
             .replace("CREATE TABLE salto_tor_atl (id_pru TEXT, id_atl TEXT, id_tor TEXT, marca "
                      "TEXT);",
                      "CREATE VIRTUAL TABLE salto_tor_atl USING fts5(id_pru, id_atl, id_tor, "
                      "marca);"),
         {},
         "no es una tabla común"},
        {"a generated column",
         QByteArray(kReceivedTables)
             .replace("CREATE TABLE marcha (id_pru TEXT, nombre TEXT);",
                      "CREATE TABLE marcha (id_pru TEXT, nombre TEXT GENERATED ALWAYS AS "
                      "(id_pru || id_pru) VIRTUAL);"),
         {},
         "columnas calculadas"},
        {"a sound file", good, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.script.isEmpty()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.bytes);
        } else {
            write(c.script);
        }
        // Inspecting must leave the sender's file as it was, byte for byte, whether it is accepted
        // or refused.
        const QByteArray before = fileBytes(file);
        const maintenance::ForeignFile inspected(file, maintenance::receivedFileNeeds());
        // The reason is only a part of the expected text. The check that there is a refusal comes
        // first, because an empty optional may not be looked into.
        if (*c.reason)
            EXPECT_TRUE(inspected.refusal() &&
                        inspected.refusal()->contains(QString::fromUtf8(c.reason)))
                << inspected.refusal().value_or("accepted").toStdString();
        else
            EXPECT_FALSE(inspected.refusal()) << inspected.refusal()->toStdString();
        EXPECT_EQ(fileBytes(file), before);
        // Opening a write-ahead database in the usual way makes these two files beside it, so they
        // would betray an inspection that did so.
        EXPECT_FALSE(QFile::exists(file + "-wal"));
        EXPECT_FALSE(QFile::exists(file + "-shm"));
    }
}

TEST_F(ReceiveTest, ATruncatedFileIsRefusedAsDamaged)
{
    QByteArray script = QByteArray("BEGIN;") + kReceivedTables;
    // Enough rows to spread the athletes over many pages, so that half of the file really cuts
    // into them.
    for (int i = 0; i < 3000; ++i)
        script += QStringLiteral("INSERT INTO atleta VALUES ('ARG-%1', 'Atleta %1', 'C', 'A', "
                                 "'P', 'N');")
                      .arg(i)
                      .toUtf8();
    write(script + "COMMIT;");
    QFile f(file);
    // The front half keeps the header and the schema, so the file still looks like a database with
    // the right tables; what is gone are pages those tables point to.
    ASSERT_TRUE(f.resize(f.size() / 2));
    const maintenance::ForeignFile inspected(file, maintenance::receivedFileNeeds());
    ASSERT_TRUE(inspected.refusal());
}

TEST_F(ReceiveTest, TheListsShowTournamentsAndNumberedAthletesInCapitals)
{
    using maintenance::Row;
    // Only the letters change to capitals, Ñ and Ú included; the slashes of the dates run into
    // those that separate the fields.
    EXPECT_EQ(maintenance::tournamentLine(Row{"Copa Ñandú", "01/03/2026", "02/03/2026"}),
              QString::fromUtf8("COPA ÑANDÚ/01/03/2026/02/03/2026"));
    EXPECT_EQ(maintenance::tournamentLine(Row{QVariant(), QVariant(), "05/03/2026"}),
              "//05/03/2026");
    // Two spaces, the number, a dash, the name, a space and then the four codes without anything
    // between them: c, a, p and n give "CAPN".
    EXPECT_EQ(maintenance::athleteLine(1, Row{"Ana", "c", "a", "p", "n"}), "  1-ANA CAPN");
    // A single NULL among the codes is enough for the athlete to have no line. In a tournament's
    // line a NULL just prints as nothing.
    EXPECT_EQ(maintenance::athleteLine(2, Row{"Bea", "C", QVariant(), "P", "N"}), std::nullopt);
    // The number is neither padded nor grouped, so a million takes its seven digits.
    EXPECT_EQ(maintenance::athleteLine(1000000, Row{"Zoe", "clu", "aso", "fp", "fn"}),
              "  1000000-ZOE CLUASOFPFN");
}

TEST_F(ReceiveTest, NothingIsReceivedFromAMissingFileACancelledDialogOrAStoredTournament)
{
    answerReceive(true);
    receive(""); // cancelled: no earlier name is taken
    EXPECT_TRUE(seams.shownWindows.isEmpty());

    receive(dir.filePath("no_existe.db"));
    EXPECT_EQ(messages, QStringList{shown("No se ha encontrado la base de datos a recibir")});

    // The key stored in other letter case, and a local key that a LIKE pattern would match.
    insertTournament(kSent.toLower(), "Copa Local", "Nacional", "01/03/2026");
    insertTournament("ARG_CBA_01/03/2026_Nacional", "Parecida", "Nacional", "01/03/2026");
    write(kMeeting);
    const QStringList before = merged();
    messages.clear();
    receive(file);
    ASSERT_EQ(messages.size(), 1);
    // The name in the notice is the one in the received file, "Copa Recibida", and not the stored
    // "Copa Local", although the match was made on the key.
    EXPECT_EQ(messages[0], shown("Ya existe este torneo: Copa Recibida Eliminelo antes de "
                                 "cargarlo nuevamente."));
    // A stored tournament is noticed before the lists, so the user is neither shown them nor
    // asked.
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_EQ(merged(), before);
}

// The file dialog of "Recibir" speaks the desk's language, its filters too: a choice
// cancelled there receives nothing.
TEST_F(ReceiveTest, TheFileDialogSpeaksTheDesksLanguage)
{
    const struct {
        const char* language;
        const char* caption;
        const char* filter;
    } desks[] = {
        {"Español", "ELIJA LA BASE DE DATOS A RECIBIR",
         "Todos los archivos DB (*.db);;Todos los archivos (*)"},
        {"Ingles", "CHOOSE THE DATABASE TO RECEIVE", "All DB files (*.db);;All files (*)"},
        {"Portugues", "ESCOLHA O BANCO DE DADOS A RECEBER",
         "Todos os arquivos DB (*.db);;Todos os arquivos (*)"},
    };
    for (const auto& desk : desks) {
        SCOPED_TRACE(desk.language);
        shell::mod().Idioma_Actual = QString::fromUtf8(desk.language);
        // The dialog is cancelled, but its caption and filters have been recorded by then, which
        // is all this test reads.
        receive("");
        EXPECT_EQ(seams.fileCaptions.back(), QString::fromUtf8(desk.caption));
        EXPECT_EQ(seams.fileFilters.back(), QString::fromUtf8(desk.filter));
    }
    EXPECT_TRUE(seams.shownWindows.isEmpty());
}

TEST_F(ReceiveTest, AnAcceptedFileIsListedMergedLoggedAndLeftUntouched)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    // The same key as an athlete of the file, with another name and club. The stored row must win.
    exec("INSERT INTO atleta (id_atl, nombre, Club) VALUES ('ARG-2', 'Ana Local', 'LOC')");
    write(kMeeting);
    const QByteArray before = fileBytes(file);
    answerReceive(true);
    receive(file);
    EXPECT_TRUE(seams.fileFilters.back().endsWith("(*)")) << "every file offered too";

    ASSERT_EQ(lists.size(), 2);
    EXPECT_EQ(lists[0], "Torneos que se recibiran- cierra la ventana para continuar\n"
                        "COPA RECIBIDA/01/03/2026/02/03/2026\n")
        << lists[0].toStdString();
    // The first line is the window title that answerReceive put before the list, so the athletes
    // start after it.
    const QStringList athleteLines = lists[1].section(u'\n', 1).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(athleteLines.size(), 3) << lists[1].toStdString();
    // The numbers follow the names and not the keys: Ana Ruiz is ARG-2 but comes first. The list
    // shows the file's own values, even though the stored "Ana Local" is what remains after the
    // merge.
    EXPECT_EQ(athleteLines[0], "  1-ANA RUIZ CLUASOFPFN");
    EXPECT_TRUE(athleteLines[2].startsWith("  3-ZOE PAZ")) << athleteLines[2].toStdString();

    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[0].contains(QFileInfo(file).absoluteFilePath().toUpper() + "(1)",
                                     Qt::CaseInsensitive))
        << messages[0].toStdString();
    // Only the first line is compared here; the counts of the merge are checked in a test of their
    // own.
    EXPECT_EQ(messages[1].section(u'\n', 0, 0), shown("Los Datos se han recibido correctamente"));

    const QString jump = kSent + "-F-Largo-Final_A", walk = kSent + "-F-20km-Final_A";
    // A received tournament brings its vivo "S" along, while the local one, inserted without it,
    // shows <null>. ARG-CBA sorts before ARG-MZA.
    EXPECT_EQ(merged(), (QStringList{
                            "atleta|ARG-1|Zoe Paz|clu",
                            "atleta|ARG-2|Ana Local|LOC", // stored: left as it was
                            "atleta|ARG-3|Luz Sol|C",
                            "marcha|" + walk + "|ARG-3|1:35:00",
                            "salto|" + jump + "|ARG-1|5.10",
                            "salto|" + jump + "|ARG-2|DNF",
                            "torneo|" + kSent + "|Copa Recibida|S",
                            "torneo|" + kLocal + "|Local|<null>",
                        }));
    // One received file leaves one entry in the log, not one per table.
    EXPECT_EQ(count("Visor", "Nombre LIKE 'Recibe Datos de la Base de Datos Externa%'"), 1);
    EXPECT_EQ(fileBytes(file), before);
    for (const char* companion : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(file + companion)) << companion;
}

TEST_F(ReceiveTest, AFileWithoutALiveTournamentIsRefusedByTheMerge)
{
    // Only the vivo mark of the tournament changes, from S to N. The column is still there, so
    // inspection and lists let the file through, and it is the merge that refuses: one question
    // and one refusal make two messages.
    write(QByteArray(kMeeting).replace("'X', 'S')", "'X', 'N')"));
    answerReceive(true);
    receive(file);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], shown(QString::fromUtf8("El torneo fue creado con una versión "
                                                   "anterior: no es posible importarlo.")));
    // The athletes stay out as well, though nothing is wrong with their rows: a refusal applies to
    // the whole file.
    EXPECT_EQ(count("torneo"), 0);
    EXPECT_EQ(count("atleta"), 0);
}

TEST_F(ReceiveTest, TheMergeKeepsStoredRowsAndTakesOnlyWhatBelongsToItsTournaments)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    // A jump already stored in the local event at which the file also aims an entry. Both the row
    // and its mark must come out unchanged.
    exec("INSERT INTO salto_tor_atl (id_pru, id_atl, id_tor, marca) VALUES (?, 'ARG-9', ?, "
         "'6.00')",
         {kLocal + "-F-Largo-Final_A", kLocal});
    // An orphan relay row of kSent: the received team with the same first four members is present.
    exec("INSERT INTO posta_tor_atl (id_pru, id_tor, id_atl_1, id_atl_2, id_atl_3, id_atl_4, "
         "id_atl_5) VALUES (?, ?, 'a1', 'A2', 'A3', NULL, 'LOCAL5')",
         {kSent + "-F-4x100-Final_A", kSent});
    const QByteArray t = kSent.toUtf8(), l = kLocal.toUtf8();
    write(QByteArray(kMeeting) +
          // a key in other case and a repeated key: present; an empty key: skipped
          "INSERT INTO atleta VALUES ('arg-1', 'Otra', 'X', 'X', 'X', 'X'), ('ARG-1', 'Repetida', "
          "'X', 'X', 'X', 'X'), ('', 'Sin Clave', 'X', 'X', 'X', 'X');"
          // entries and an event aimed at a local tournament: left out
          "INSERT INTO salto VALUES ('" +
          l +
          "-F-Alto-Final_A', 'Alto');"
          "INSERT INTO salto_tor_atl VALUES ('" +
          l + "-F-Largo-Final_A', 'ARG-1', '" + l + "', '9.99'), ('" + l +
          "-F-Alto-Final_A', 'ARG-1', '" + l +
          "', '2.50');"
          // relays: members 5 to 8 are no part of the key; an empty fourth member is one
          "INSERT INTO posta VALUES ('" +
          t +
          "-F-4x100-Final_A', '4x100');"
          "INSERT INTO posta_tor_atl VALUES ('" +
          t + "-F-4x100-Final_A', '" + t + "', 'A1', 'A2', 'A3', '', 'OTRO5', 'Posta'), ('" + t +
          "-F-4x100-Final_A', '" + t + "', 'B1', 'B2', 'B3', 'B4', NULL, 'Posta B');");

    const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
    ASSERT_EQ(out.status, maintenance::MergeOutcome::Merged) << out.error.toStdString();

    // Within the file the first row of a key wins: "Zoe Paz" is read before 'arg-1' and the
    // repeated ARG-1, which then count as present.
    EXPECT_EQ(sqlRows("SELECT id_atl, nombre FROM atleta ORDER BY id_atl"),
              (QStringList{"ARG-1|Zoe Paz", "ARG-2|Ana Ruiz", "ARG-3|Luz Sol"}));
    EXPECT_EQ(sqlRows("SELECT id_pru, id_atl, marca FROM salto_tor_atl WHERE id_tor = ?", {kLocal}),
              QStringList{kLocal + "-F-Largo-Final_A|ARG-9|6.00"});
    EXPECT_EQ(count("salto", "id_pru LIKE ?", {kLocal + "%"}), 0);
    // The stored team keeps LOCAL5, since a match on the first four members leaves the row alone,
    // NULL and the empty text being equal there. 'a1' sorts before 'B1' only because the column
    // compares without letter case.
    EXPECT_EQ(sqlRows("SELECT id_atl_1, id_atl_5 FROM posta_tor_atl ORDER BY id_atl_1"),
              (QStringList{"a1|LOCAL5", "B1|<null>"}));

    // operator[] would make an empty count for a table name that is not there, so a misspelt name
    // reads as zeros and not as an error.
    std::map<QString, maintenance::TableCount> by;
    for (const auto& c : out.counts)
        by[c.table] = c;
    // One count for each table the merge knows, those the file does not have included.
    ASSERT_EQ(out.counts.size(), 21u);
    // Six athletes in the file: three added, 'arg-1' and the second ARG-1 present, and one with an
    // empty key.
    EXPECT_EQ(std::tuple(by["atleta"].added, by["atleta"].present, by["atleta"].emptyKey),
              std::tuple(3, 2, 1));
    // Added are the two jumps of kMeeting; left out are the two entries whose keys belong to the
    // local tournament.
    EXPECT_EQ(std::tuple(by["salto_tor_atl"].added, by["salto_tor_atl"].leftOut), std::tuple(2, 2));
    EXPECT_EQ(by["salto"].leftOut, 1);
    // Team A1 meets the stored orphan and counts as present, team B1 is new.
    EXPECT_EQ(std::tuple(by["posta_tor_atl"].added, by["posta_tor_atl"].present), std::tuple(1, 1));
    // The file has no such table. That is no failure: the merge goes on and marks the table as
    // missing.
    EXPECT_TRUE(by["lanzamiento"].missing);
    const QString summary = maintenance::mergeSummary(out);
    // The line feed right after "sin clave" matters: kinds of rows that did not occur, such as
    // those of a wrong type, are not mentioned.
    EXPECT_TRUE(summary.contains("\nAtletas: 3 agregados, 2 ya existían, 1 sin clave\n"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("\nPruebas de lanzamientos: no está en el archivo\n"));
    EXPECT_FALSE(summary.contains("_tor_atl")) << "tables by what they hold";
}

namespace {

// The merge's own connection to the working file, found from inside the merge (its
// progress): the one open that is not the program's.
sqlite3* mergesConnection()
{
    // The second argument false keeps Qt from opening a connection just because it is asked for.
    // The first open handle that differs from the program's is taken, so this holds only while the
    // merge's is the one other open connection. It must be called on the thread that runs the
    // merge.
    for (const QString& name : QSqlDatabase::connectionNames())
        if (sqlite3* handle = platform::Database::handleOf(QSqlDatabase::database(name, false));
            handle && handle != platform::Database::handle())
            return handle;
    return nullptr;
}

} // namespace

// A merge the working file refuses halfway (another program holding it, a disk without room)
// is told in the secretary's words, as every other change is, and merges nothing.
TEST_F(ReceiveTest, AMergeTheWorkingFileRefusesIsToldInTheSecretarysWords)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    writeLargeMeeting();
    const QStringList before = merged();
    AnotherTool other(platform::Database::filePath());
    const struct {
        const char* name;
        std::function<void(sqlite3*)> refuse;
        const char* table;
        QString words;
    } cases[] = {
        {"another program holding the file",
         [&other](sqlite3* merge) {
             // The short wait is set on the merge's connection before the lock is taken, so the
             // merge gives up after 50 ms instead of its usual wait. The lock is in place before
             // the first row is written, which is why the first table, torneo, is the one named.
             sqlite3_busy_timeout(merge, 50);
             ASSERT_TRUE(other.run("BEGIN IMMEDIATE"));
         },
         "torneo", QString::fromUtf8("Otro Programa Está Usando La Base De Datos")},
        {"a full disk",
         [](sqlite3* merge) {
             // SQLite does not shrink a file below its present size, so a limit of one page means
             // no further page. The single tournament still fits into the pages there are; the
             // 60,003 athletes do not, so the failure names atleta.
             ASSERT_EQ(sqlite3_exec(merge, "PRAGMA max_page_count = 1", nullptr, nullptr, nullptr),
                       SQLITE_OK);
         },
         "atleta", QString::fromUtf8("El Disco De La Base De Datos Está Lleno")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        maintenance::MergeControl control;
        bool refused = false;
        control.progress = [&](const QString&, const QString&) {
            // The progress is told many times, but the obstacle is set up at the first call only;
            // exchange() returns the old value and sets the new one in one step.
            if (!std::exchange(refused, true))
                c.refuse(mergesConnection());
        };
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file, control);
        // Lets go of the lock of the first case. In the second there is no transaction to end, and
        // the result is not looked at.
        other.run("ROLLBACK");
        EXPECT_EQ(out.status, maintenance::MergeOutcome::Failed);
        EXPECT_EQ(out.error, maintenance::mergedTableName(c.table) + ": " + c.words);
        EXPECT_EQ(merged(), before);
    }
    // After both refusals the same file merges at once: the lock is gone, the page limit went with
    // the connection it was set on, and the received file is no longer attached.
    EXPECT_EQ(maintenance::mergeReceivedFile(file).status, maintenance::MergeOutcome::Merged);
}

// The merge runs on a thread of its own beside the receive's window. Refused there (another
// program holding the working file), its reason is in the desk's language, and it writes
// nothing the interface keeps: neither the translation service's last text nor its column,
// whether the interface thread waits or looks texts up meanwhile.
TEST_F(ReceiveTest, AMergeRefusedOnItsThreadWritesNothingOfTheInterface)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    write(kMeeting);
    const QStringList before = merged();
    // The path and the name of the program's connection are read on the interface thread and
    // handed to the merge as plain texts, so its thread need not ask for them.
    const QString working = platform::Database::filePath();
    const QString ownConnection = platform::Database::connection().connectionName();
    shell::mod().Idioma_Actual = QStringLiteral("Portugues");
    ASSERT_EQ(shell::Rut_Traducir_Texto(QStringLiteral("Torneos")),
              QString::fromUtf8("Competições"))
        << "the interface's own look-up, as the window's captions come before the merge";
    const QString words = QString::fromUtf8("Outro Programa Está Usando O Banco De Dados");
    const QString refusal = maintenance::mergedTableName("torneo") + ": " + words;

    // The merge, refused at its first step: the merge's connection waits a moment only.
    const auto refusedMerge = [&] {
        AnotherTool other(working);
        maintenance::MergeControl control;
        control.database = working;
        control.progress = [&](const QString&, const QString&) {
            // The program's connection is passed over by name, before it is fetched: Qt allows a
            // connection to be used only on the thread that made it, and this runs on the merge's.
            for (const QString& name : QSqlDatabase::connectionNames())
                if (name != ownConnection)
                    sqlite3_busy_timeout(
                        platform::Database::handleOf(QSqlDatabase::database(name, false)), 50);
            if (!other.run("BEGIN IMMEDIATE"))
                return; // held already
        };
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file, control);
        other.run("ROLLBACK");
        return out;
    };

    // The interface waiting: what it last looked up is still there after the merge.
    shell::mod().Texto_Trad = QStringLiteral("la última consulta de la ventana");
    // Together with the marker text above, which no look-up would give, this shows whether the
    // merge wrote into the interface's own state.
    const int column = shell::mod().Col_Idioma;
    maintenance::MergeOutcome out;
    // The interface thread does nothing but wait in join(), so a change of text or column could
    // have come from the merge alone.
    std::thread merge([&] { out = refusedMerge(); });
    merge.join();
    EXPECT_EQ(out.status, maintenance::MergeOutcome::Failed);
    EXPECT_EQ(out.error, refusal);
    EXPECT_EQ(shell::mod().Texto_Trad, "la última consulta de la ventana");
    EXPECT_EQ(shell::mod().Col_Idioma, column);

    // The interface looking texts up the whole time the merge runs and is refused.
    std::atomic<bool> done = false;
    // `out` is written by the thread and read again only after join(). The loop below looks at
    // nothing but `done`, which is atomic for that reason.
    merge = std::thread([&] {
        out = refusedMerge();
        done = true;
    });
    int lookUps = 0;
    QStringList wrong;
    // The second condition gives at least one look-up even if the merge is over before the loop
    // begins.
    while (!done || lookUps == 0) {
        ++lookUps;
        const QString shown = shell::Rut_Traducir_Texto(QStringLiteral("Torneos"));
        const QString kept = shell::mod().Texto_Trad;
        // Both the returned text and the kept one are checked. A merge that translated its refusal
        // through the same service could leave the first right and spoil the second.
        if (shown != QString::fromUtf8("Competições") || kept != shown)
            wrong << shown + " / " + kept;
        const QString message =
            shell::messageText(QString::fromUtf8("la base de datos es de solo lectura"));
        // messageText also gives each word a capital, so a text broken halfway by the other thread
        // would show here as well.
        if (message != QString::fromUtf8("O Banco De Dados É Somente Leitura"))
            wrong << message;
    }
    merge.join();
    EXPECT_EQ(wrong, QStringList{}) << lookUps << " look-ups";
    EXPECT_EQ(out.error, refusal);
    EXPECT_EQ(merged(), before);
}

TEST_F(ReceiveTest, ColumnsAreCopiedByNameWhateverTheirOrder)
{
    const QByteArray t = kSent.toUtf8();
    // The columns stand in another order than in the working database, and Ajena has no
    // counterpart there and is dropped. Of the 21 tables just three are present; the others count
    // as missing and do not stop the merge.
    write("CREATE TABLE torneo (vivo TEXT, Fin TEXT, Nombre TEXT, id_tor TEXT, Inicio TEXT, "
          "Ajena TEXT);"
          "CREATE TABLE atleta (Nombre TEXT, federacionnac TEXT, id_atl TEXT, Club TEXT, "
          "asociacion TEXT, federacionpro TEXT);"
          "CREATE TABLE salto_tor_atl (marca TEXT, id_tor TEXT, id_atl TEXT, id_pru TEXT);"
          "INSERT INTO torneo VALUES ('S', '02/03/2026', 'Copa', '" +
          t +
          "', '01/03/2026', 'x');"
          "INSERT INTO atleta VALUES ('Ana', 'FN', 'ARG-1', 'CLU', 'ASO', 'FP');"
          "INSERT INTO salto_tor_atl VALUES ('5.10', '" +
          t + "', 'ARG-1', '" + t + "-F-Largo-Final_A');");
    ASSERT_EQ(maintenance::mergeReceivedFile(file).status, maintenance::MergeOutcome::Merged);
    EXPECT_EQ(sqlRows("SELECT id_tor, Nombre, Inicio, Fin, vivo FROM torneo"),
              QStringList{kSent + "|Copa|01/03/2026|02/03/2026|S"});
    EXPECT_EQ(sqlRows("SELECT id_atl, Nombre, Club, asociacion, federacionpro, federacionnac "
                      "FROM atleta"),
              QStringList{"ARG-1|Ana|CLU|ASO|FP|FN"});
    EXPECT_EQ(sqlRows("SELECT id_pru, id_atl, id_tor, marca FROM salto_tor_atl"),
              QStringList{kSent + "-F-Largo-Final_A|ARG-1|" + kSent + "|5.10"});
}

TEST_F(ReceiveTest, AFailureInTheMiddleMergesNothing)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    // The walk entries come after the tournament, the athletes and the jumps.
    exec("CREATE TRIGGER refuse BEFORE INSERT ON marcha_tor_atl BEGIN SELECT RAISE(ABORT, "
         "'disco lleno'); END");
    write(kMeeting);
    const QStringList before = merged();
    answerReceive(true);
    receive(file);
    // By the time the trigger fires, the tournament, its athletes and the jumps have been written,
    // so an unchanged list proves that they were taken back together.
    EXPECT_EQ(merged(), before);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains("disco lleno", Qt::CaseInsensitive))
        << messages[1].toStdString();
    EXPECT_FALSE(messages[1].contains("correctamente", Qt::CaseInsensitive));
    // The received file is let go of: a second receive attaches it again.
    exec("DROP TRIGGER refuse");
    EXPECT_EQ(maintenance::mergeReceivedFile(file).status, maintenance::MergeOutcome::Merged);
}

namespace {

// A meeting of this installation, and files aimed at it.
const QString kHome = QStringLiteral("ARG-CBA-05/03/2024-Nacional");
const QString kHundred = kHome + "-Mayores-M-100-Electronico-Final_A";
// At once the key of the combined event and the beginning of the keys of its parts, such as "-110
// C/V-Final_A" after it.
const QString kDecathlon = kHome + "-Mayores-M-Decathlon";

// Adds a stored meeting and files that try to write into it. The tests compare the meeting's rows
// before and after a receive, a repair and a deletion.
class ReceiveIntoMeetingTest : public ReceiveTest {
protected:
    void localMeeting()
    {
        insertTournament(kHome, "Nacional", "Nacional", "05/03/2024");
        exec("INSERT INTO atleta (id_atl, nombre) VALUES ('L1', 'Uno'), ('L2', 'Dos'), "
             "('L3', 'Tres')");
        exec("INSERT INTO velocidad_medio_fondo_fondo (id_pru, nombre, crono) VALUES (?, '100', "
             "'Electronico')",
             {kHundred});
        exec("INSERT INTO velocidad_medio_fondo_fondo_tor_atl (id_pru, id_atl, id_tor, marca) "
             "VALUES (?, 'L1', ?, '10.51'), (?, 'L2', ?, 'DNF')",
             {kHundred, kHome, kHundred, kHome});
        // The athlete of the decathlon stands in two places: here for the combined event and below
        // for one of its parts, so damage to either shows in homeRows().
        exec("INSERT INTO combinadas_tor_atl (id_pru, id_atl, id_tor, nombre) VALUES (?, 'L3', ?, "
             "'Decathlon')",
             {kDecathlon, kHome});
        exec("INSERT INTO obstaculo (id_pru, nombre, combinada) VALUES (?, '110 C/V', "
             "'Decathlon')",
             {kDecathlon + "-110 C/V-Final_A"});
        exec("INSERT INTO obstaculo_tor_atl (id_pru, id_atl, id_tor, marca) VALUES (?, 'L3', ?, "
             "'14.90')",
             {kDecathlon + "-110 C/V-Final_A", kHome});
    }
    // Every stored row that names the local meeting's key, whole.
    static QStringList homeRows()
    {
        // Goes by text over the whole snapshot and not by id_tor. A foreign entry in the local 100
        // metres carries another tournament's id_tor, but its event key contains kHome, so it
        // would turn up here as an extra row.
        QStringList rows;
        for (const QString& row : snapshot())
            if (row.contains(kHome, Qt::CaseInsensitive))
                rows << row;
        return rows;
    }
    // A file of tournament `key` with an event and an entry of its own, and rows aimed at
    // the local meeting: an event under its key, an entry in its 100 and one in its
    // decathlon (a new athlete's), both under the received tournament's key.
    static QByteArray aimedAt(const QString& key)
    {
        // Of what follows only the first event and the first entry, the 21.00, belong to `key` in
        // both their keys. The marks 9.00 and 20.00 and the decathlon entry carry the received
        // id_tor but an event key of the local meeting.
        const QByteArray k = key.toUtf8(), h = kHome.toUtf8();
        return QByteArray(kReceivedTables) +
               "CREATE TABLE velocidad_medio_fondo_fondo (id_pru TEXT, nombre TEXT);"
               "CREATE TABLE velocidad_medio_fondo_fondo_tor_atl (id_pru TEXT, id_atl TEXT, "
               "id_tor TEXT, marca TEXT);"
               "CREATE TABLE combinadas_tor_atl (id_pru TEXT, id_atl TEXT, id_tor TEXT, nombre "
               "TEXT);"
               "INSERT INTO torneo VALUES ('" +
               k +
               "', 'Intruso', '05/03/2024', '05/03/2024', 'X', 'S');"
               "INSERT INTO atleta VALUES ('R1', 'Recibido', 'C', 'A', 'P', 'N');"
               "INSERT INTO velocidad_medio_fondo_fondo VALUES ('" +
               k + "-Mayores-M-200-Final_A', '200'), ('" + h +
               "-Mayores-M-200-Final_A', '200');"
               "INSERT INTO velocidad_medio_fondo_fondo_tor_atl VALUES ('" +
               k + "-Mayores-M-200-Final_A', 'R1', '" + k + "', '21.00'), ('" + kHundred.toUtf8() +
               "', 'R1', '" + k + "', '9.00'), ('" + h + "-Mayores-M-200-Final_A', 'R1', '" + k +
               "', '20.00');"
               "INSERT INTO combinadas_tor_atl VALUES ('" +
               kDecathlon.toUtf8() + "', 'R1', '" + k + "', 'Decathlon');";
    }
};

} // namespace

TEST_F(ReceiveIntoMeetingTest, AFileAimedAtALocalMeetingAddsNothingToItAndRepairAndDeletionKeepIt)
{
    // Its key is the local key's bare prefix: "-Nac" is followed by "ional", not by "-".
    const QString bare = QStringLiteral("ARG-CBA-05/03/2024-Nac");
    localMeeting();
    // Read after the meeting is stored and before the file comes in; each later step is measured
    // against it.
    const QStringList home = homeRows();
    write(aimedAt(bare));
    answerReceive(true);
    receive(file);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].section(u'\n', 0, 0), shown("Los Datos se han recibido correctamente"));
    EXPECT_EQ(homeRows(), home);
    const QString own = bare + "-Mayores-M-200-Final_A";
    // Three entries came under this id_tor and one is left: the two aimed at local events were
    // dropped although their id_tor was a received one.
    EXPECT_EQ(sqlRows("SELECT id_pru, id_atl, marca FROM velocidad_medio_fondo_fondo_tor_atl "
                      "WHERE id_tor = ?",
                      {bare}),
              QStringList{own + "|R1|21.00"});
    EXPECT_EQ(sqlRows("SELECT id_pru FROM velocidad_medio_fondo_fondo WHERE id_pru = ?", {own}),
              QStringList{own});
    EXPECT_EQ(count("combinadas_tor_atl", "id_atl = 'R1'"), 0);

    // "Reparar", then "Eliminar" of the received tournament: the local meeting stays whole.
    messages.clear();
    // The answers given for the receive still hold, so the question of the repair is accepted too;
    // the second message is its result.
    shell::menuAction(QStringLiteral("repa"))();
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], shown("la base de datos se ha reparado correctamente"));
    EXPECT_EQ(homeRows(), home);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_tor = ?", {bare}), 1);
    QString error;
    // kHome begins with the very text of `bare`, so a deletion that took events by the beginning
    // of their key, without the "-" after it, would take the local ones with it.
    ASSERT_TRUE(tournaments::deleteTournament(bare, &error)) << error.toStdString();
    EXPECT_EQ(homeRows(), home);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo", "id_pru = ?", {own}), 0);
    EXPECT_EQ(count("velocidad_medio_fondo_fondo_tor_atl", "id_tor = ?", {bare}), 0);
}

TEST_F(ReceiveIntoMeetingTest, ATournamentKeyNestedWithAStoredOneIsRefusedNamingBoth)
{
    localMeeting();
    const QStringList before = snapshot();
    // The stored key after the received one and "-", and the reverse.
    for (const QString& key : {QStringLiteral("ARG-CBA-05/03/2024"), kHome + "-Bis"}) {
        // kHome is "ARG-CBA-05/03/2024" followed by "-Nacional", and the second key is kHome
        // followed by "-Bis". Either way the events of the longer key also read as events of the
        // shorter one.
        SCOPED_TRACE(key.toStdString());
        write(aimedAt(key));
        messages.clear();
        lists.clear();
        answerReceive(true);
        receive(file);
        ASSERT_EQ(messages.size(), 1);
        // The notice names the shorter key first, whichever of the two was received: with 18
        // characters against 27 the received one leads, with "-Bis" it is the stored one.
        const QString shorter = key.size() < kHome.size() ? key : kHome;
        const QString longer = key.size() < kHome.size() ? kHome : key;
        EXPECT_EQ(messages[0],
                  shell::messageText("La clave de torneo %1 y la clave %2 se superponen: los "
                                     "torneos compartirían sus pruebas. No se recibió nada.",
                                     {shorter, longer}));
        EXPECT_TRUE(lists.isEmpty());
        EXPECT_EQ(snapshot(), before);
        // The merge on its own refuses it too.
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
        EXPECT_EQ(out.status, maintenance::MergeOutcome::Failed);
        EXPECT_TRUE(out.error.contains(shorter) && out.error.contains(longer))
            << out.error.toStdString();
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ReceiveIntoMeetingTest, AValueOverItsStoredBoundRefusesTheWholeFileNamingItsRow)
{
    // What any writer of the program stores: 255 characters in a text column, 1,000,000 in
    // free text; the windows take fewer.
    ASSERT_EQ(platform::schema::storedBound(u"atleta", u"nombre"), 255);
    ASSERT_EQ(platform::schema::storedBound(u"torneo", u"Prueba_del_Torneo"), 1000000);
    // 254 letters, an n and a combining tilde are 256 units in the QString, but n and tilde count
    // as the one letter ñ. The value is therefore exactly at the bound of 255 and must be
    // accepted.
    const QByteArray name255 = QString(QString(254, u'a') + QString::fromUtf8("n\u0303")).toUtf8();
    // An SQL expression, not the value: the engine turns 5,000,000 zero bytes into 10,000,000
    // digits and those into x, so the script itself stays short.
    const QByteArray tenMegabytes = "replace(hex(zeroblob(5000000)), '0', 'x')";
    const QByteArray programme = "ALTER TABLE torneo ADD COLUMN Prueba_del_Torneo TEXT;";
    const QString x60 = QString(60, u'x') + QChar(0x2026); // a name shown by its beginning
    // Tells at which point a file is stopped. Values of torneo and atleta, which the lists read,
    // are found before the question; those of events, entries and relays only by the merge, after
    // lists and question.
    enum Refused { Merged, BeforeQuestion, ByTheMerge };
    struct Case {
        const char* name;
        QByteArray change; // run after the meeting's rows
        Refused refused;
        const char* table = nullptr; // the value refused: where it stands, its number in its table
        const char* column = nullptr;
        qint64 row = 0;
        int bound = 0;
        QString key = {}; // the notice's text, filled with `words`
        QStringList words = {};
    };
    const QString tournament = "Copa Recibida", event = "F-Largo-Final_A";
    const char* athlete = "El atleta %1 de clave %2 trae en la columna «%3» un valor de más de %4 "
                          "caracteres.";
    const char* entry = "La inscripción del atleta %1 de clave %2 en la prueba %3 del torneo %4 "
                        "trae en la columna «%5» un valor de más de %6 caracteres.";
    // The refused cases name their value twice: by table, column and row for the merge's result,
    // and by `key` and `words` for the text the user reads. Both have to point at the same value.
    const std::vector<Case> cases{
        {"a synchronised name of 52 characters and a club code of 7",
         "UPDATE atleta SET Nombre = '" + QByteArray(52, 'n') +
             "', Club = 'CLUBSUR' WHERE "
             "id_atl = 'ARG-3';",
         Merged},
        {"a name of 255 characters, one written in two",
         "UPDATE atleta SET Nombre = '" + name255 + "' WHERE id_atl = 'ARG-2';", Merged},
        {"a programme of 1,000,000 characters",
         programme + "UPDATE torneo SET Prueba_del_Torneo = substr(" + tenMegabytes +
             ", 1, 1000000);",
         Merged},
        {"an over-long mark in a row the merge leaves out",
         "INSERT INTO salto_tor_atl VALUES ('" + kHome.toUtf8() + "-F-Largo-Final_A', 'ARG-1', '" +
             kSent.toUtf8() + "', '" + QByteArray(400, '9') + "');",
         Merged},
        {"an athlete's name one character over",
         "UPDATE atleta SET Nombre = '" + QByteArray(256, 'x') + "' WHERE id_atl = 'ARG-3';",
         BeforeQuestion,
         "atleta",
         "nombre",
         3,
         255,
         athlete,
         {x60, "ARG-3", "Nombre", "255"}},
        {"an athlete's name of ten megabytes",
         "UPDATE atleta SET Nombre = " + tenMegabytes + " WHERE id_atl = 'ARG-2';",
         BeforeQuestion,
         "atleta",
         "nombre",
         2,
         255,
         athlete,
         {x60, "ARG-2", "Nombre", "255"}},
        {"a programme of ten megabytes",
         programme + "UPDATE torneo SET Prueba_del_Torneo = " + tenMegabytes + ";",
         BeforeQuestion,
         "torneo",
         "Prueba_del_Torneo",
         1,
         1000000,
         "El torneo %1 trae en la columna «%2» un valor de más de %3 caracteres.",
         {tournament, "Programa de pruebas del torneo", "1.000.000"}},
        {"an entry's mark one character over",
         "UPDATE salto_tor_atl SET marca = '" + QByteArray(256, '5') + "' WHERE id_atl = 'ARG-2';",
         ByTheMerge,
         "salto_tor_atl",
         "marca",
         2,
         255,
         entry,
         {"Ana Ruiz", "ARG-2", event, tournament, "Marca", "255"}},
        {"an event's name of ten megabytes",
         "UPDATE salto SET nombre = " + tenMegabytes + ";",
         ByTheMerge,
         "salto",
         "nombre",
         1,
         255,
         "La prueba %1 del torneo %2 trae en la columna «%3» un valor de más de %4 caracteres.",
         {event, tournament, "Nombre", "255"}},
        {"a relay member's key over the bound",
         "INSERT INTO posta_tor_atl VALUES ('" + kSent.toUtf8() + "-F-Posta 4x100-Final_A', '" +
             kSent.toUtf8() +
             "', 'ARG-1', 'ARG-2', 'ARG-3', "
             "'ARG-9', '" +
             QByteArray(300, 'k') + "', '/Paz/Ruiz/Sol/Luna/Otra');",
         ByTheMerge,
         "posta_tor_atl",
         "id_atl_5",
         1,
         255,
         "El equipo %1 de la prueba %2 del torneo %3 trae en la columna «%4» un valor de más de "
         "%5 caracteres.",
         {"/Paz/Ruiz/Sol/Luna/Otra", "F-Posta 4x100-Final_A", tournament, "Integrante 5", "255"}},
    };
    // Stored once for the whole table of cases. Its athletes have keys such as L1, so the clean-up
    // of ARG keys after a merged case does not touch them.
    localMeeting();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(kMeeting + c.change);
        const QStringList before = snapshot();
        messages.clear();
        lists.clear();
        answerReceive(true);
        receive(file);
        if (c.refused == Merged) {
            ASSERT_EQ(messages.size(), 2);
            EXPECT_EQ(messages[1].section(u'\n', 0, 0),
                      shown("Los Datos se han recibido correctamente"));
            EXPECT_EQ(count("atleta", "id_atl LIKE 'ARG-%'"), 3);
            // The same filter as homeRows(), applied to the rows as they were before the receive.
            EXPECT_EQ(homeRows(), QStringList(before.filter(kHome, Qt::CaseInsensitive)));
            // Without this the next case would be refused because its tournament is already
            // stored, and its own reason would never be reached.
            ASSERT_TRUE(tournaments::deleteTournament(kSent, nullptr));
            exec("DELETE FROM atleta WHERE id_atl LIKE 'ARG-%'");
            continue;
        }
        const QString notice = shell::Rut_Traducir_Con(c.key, c.words);
        // One message is the refusal alone; two are the question, which was accepted, and then the
        // refusal.
        ASSERT_EQ(messages.size(), c.refused == BeforeQuestion ? 1 : 2);
        EXPECT_EQ(messages.last(),
                  c.refused == BeforeQuestion
                      ? shell::messageText("No se puede recibir este archivo: %1", {notice})
                      : shell::messageText(QString::fromUtf8("No se recibieron los datos; la base "
                                                             "de datos quedó como estaba: %1"),
                                           {notice}));
        // Both lists, tournaments and athletes, have been shown when it is the merge that refuses.
        EXPECT_EQ(lists.size(), c.refused == BeforeQuestion ? 0 : 2);
        EXPECT_EQ(snapshot(), before);
        // The merge on its own refuses it too, naming the same value.
        const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
        EXPECT_EQ(out.status, maintenance::MergeOutcome::Failed);
        ASSERT_TRUE(out.tooLong);
        // The column is compared under its stored name, such as "nombre", while the notice shows a
        // readable one, such as "Integrante 5" for id_atl_5.
        EXPECT_EQ(std::tuple(out.tooLong->table, out.tooLong->column, out.tooLong->row,
                             out.tooLong->limit),
                  std::tuple(QString(c.table), QString(c.column), c.row, c.bound));
        EXPECT_EQ(maintenance::overBoundText(*out.tooLong), notice);
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_F(ReceiveTest, KeysThatAreNotTextAndBlobsForTextColumnsAreLeftOutAndCounted)
{
    const QByteArray t = kSent.toUtf8();
    // Blobs are put where the local column is a text, as key and as name, and once where it is a
    // number, in total_masculino. The first kind costs the row; the second is converted.
    write(QByteArray(kReceivedTables) +
          "ALTER TABLE torneo ADD COLUMN total_masculino;"
          "INSERT INTO torneo VALUES ('" +
          t +
          "', 'Copa', '01/03/2026', '02/03/2026', 'X', 'S', x'3132'), "
          "(x'" +
          (kSent + "-B").toUtf8().toHex() +
          "', 'Blob', '01/03/2026', '02/03/2026', 'X', 'S', 1);"
          "INSERT INTO atleta VALUES ('ARG-1', 'Ana', 'C', 'A', 'P', 'N'), "
          "(x'4152472d32', 'Clave Blob', 'C', 'A', 'P', 'N'), "
          "('ARG-3', x'00ff', 'C', 'A', 'P', 'N'), ('ARG-4', 123, 'C', 'A', 'P', 'N');"
          "INSERT INTO salto_tor_atl VALUES ('" +
          t + "-F-Largo-Final_A', 'ARG-1', '" + t + "', '5.10'), (x'" +
          (kSent + "-F-Alto-Final_A").toUtf8().toHex() + "', 'ARG-1', '" + t + "', '1.50'), ('" +
          t + "-F-Largo-Final_A', x'37', '" + t + "', '5.00');");
    const maintenance::MergeOutcome out = maintenance::mergeReceivedFile(file);
    ASSERT_EQ(out.status, maintenance::MergeOutcome::Merged) << out.error.toStdString();
    std::map<QString, maintenance::TableCount> by;
    for (const auto& c : out.counts)
        by[c.table] = c;
    // The tournament with a blob as key is counted as of a wrong type and does not make the merge
    // fail.
    EXPECT_EQ(std::tuple(by["torneo"].added, by["torneo"].wrongType), std::tuple(1, 1));
    // ARG-1 and ARG-4 come in. The two others have a blob, one as its key and one as its name.
    EXPECT_EQ(std::tuple(by["atleta"].added, by["atleta"].wrongType), std::tuple(2, 2));
    // One entry has a blob as event key and another as athlete key; neither is turned into text
    // and matched.
    EXPECT_EQ(std::tuple(by["salto_tor_atl"].added, by["salto_tor_atl"].wrongType),
              std::tuple(1, 2));
    EXPECT_TRUE(maintenance::mergeSummary(out).contains("Atletas: 2 agregados, 0 ya existían, 2 "
                                                        "con valores de otro tipo"));
    // What came in is stored as the local columns' types.
    EXPECT_EQ(sqlRows("SELECT typeof(id_tor), typeof(total_masculino), total_masculino FROM "
                      "torneo"),
              QStringList{"text|integer|12"});
    // The number 123 is no reason to leave ARG-4 out: in a text column it becomes the text "123".
    EXPECT_EQ(sqlRows("SELECT id_atl, typeof(nombre), nombre FROM atleta ORDER BY id_atl"),
              (QStringList{"ARG-1|text|Ana", "ARG-4|text|123"}));
    EXPECT_EQ(count("salto_tor_atl", "typeof(id_pru) <> 'text' OR typeof(id_atl) <> 'text'"), 0);

    // The tournament is found again: a second receive of the file is refused.
    answerReceive(true);
    receive(file);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0],
              shell::messageText(
                  "Ya existe este torneo: %1 Eliminelo antes de cargarlo nuevamente.", {"Copa"}));
}

TEST_F(ReceiveTest, TheChosenFileIsCopiedOnceAndOnlyThatCopyIsInspectedAndMerged)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    file = dir.filePath("EnvioA.db");
    write(kMeeting);
    const QByteArray sent = fileBytes(file);
    // The copy stands beside the working database, not beside the sender's file, under a fixed
    // suffix. That lets the test look for it during the receive and afterwards.
    const QString copy = platform::Database::filePath() + platform::files::kReceivedCopySuffix;
    // While the question waits, the sender's file is replaced by one with a further
    // athlete: the merge takes what was inspected.
    seams.answerApart = [this, copy](QDialog& d) -> std::optional<int> {
        if (auto* viewer = dynamic_cast<shell::FormAyu*>(&d)) {
            lists << shownLines(*viewer);
            return QDialog::Accepted;
        }
        auto* box = dynamic_cast<shell::FormAten*>(&d);
        if (!box)
            return std::nullopt;
        messages << box->men();
        if (messages.size() == 1) {
            // At the first message, the question, the copy has to be there already; the sender's
            // file can then vanish without harm to what follows.
            EXPECT_TRUE(QFile::exists(copy));
            QFile::remove(file);
            writeDatabaseFile(file, kMeeting + "INSERT INTO atleta VALUES ('ARG-9', 'Cambiado', "
                                               "'C', 'A', 'P', 'N');");
        }
        box->CmdAceMen->trigger();
        return box->result();
    };
    receive(file);
    ASSERT_EQ(messages.size(), 2);
    // The path as it is, letter case kept.
    EXPECT_TRUE(messages[0].contains(QFileInfo(file).absoluteFilePath() + "(1)"))
        << messages[0].toStdString();
    // ARG-9 is only in the replacement. If it turned up here, the merge would have gone back to
    // the sender's path after the inspection.
    EXPECT_EQ(sqlRows("SELECT id_atl FROM atleta ORDER BY id_atl"),
              (QStringList{"ARG-1", "ARG-2", "ARG-3"}));
    // The empty suffix checks the copy itself, the others the files SQLite may keep beside it.
    for (const char* companion : {"", "-wal", "-shm", "-journal"})
        EXPECT_FALSE(QFile::exists(copy + companion)) << companion;
    EXPECT_FALSE(QFile::exists(file + "-shm"));
    // Guards the test itself: had the file never been replaced, the missing ARG-9 would prove
    // nothing.
    EXPECT_NE(fileBytes(file), sent) << "the replacement was written";
}

TEST_F(ReceiveTest, AFileOverTheLimitOrWithAJournalBesideItIsRefusedBeforeAnyQuestion)
{
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
        QString reason; // the text put into the refusal
    };
    // Each case starts from a sound file and adds one obstacle, so the refusal can have no other
    // cause.
    const std::vector<Case> cases{
        {"a journal",
         [](const QString& f) {
             QFile j(f + "-journal");
             ASSERT_TRUE(j.open(QIODevice::WriteOnly));
             j.write("x");
         },
         ""},
        {"a write-ahead journal",
         [](const QString& f) {
             // Left empty, since the file being there is already enough for the refusal.
             QFile j(f + "-wal");
             ASSERT_TRUE(j.open(QIODevice::WriteOnly));
         },
         ""},
        {"over the limit",
         [](const QString& f) {
             QFile big(f);
             // One byte over, so that the limit itself is what is tested and not some far larger
             // size.
             ASSERT_TRUE(big.resize(maintenance::kReceivedFileLimit + 1)); // sparse
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A name of its own for each case, so that the path found in the notice is that of the
        // present file and not of an earlier one.
        file = dir.filePath(QStringLiteral("Envio_%1.db").arg(c.name).replace(u' ', u'_'));
        write(kMeeting);
        c.make(file);
        messages.clear();
        lists.clear();
        answerReceive(true);
        receive(file);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(QFileInfo(file).absoluteFilePath()))
            << messages[0].toStdString();
        EXPECT_TRUE(lists.isEmpty());
        EXPECT_EQ(count("torneo"), 0);
        // Removed so that no journal of one case is left in the directory for the next.
        QFile::remove(file + "-wal");
        QFile::remove(file + "-journal");
    }
    // The last case was the one over the limit, and its notice is still in `messages`. The shift
    // by 20 bits turns bytes into mebibytes, the unit the user reads.
    EXPECT_TRUE(messages.value(0).contains(QString::number(maintenance::kReceivedFileLimit >> 20)));
}

// A file in UTF-16 passes the engine's own checks, but the merge cannot attach it beside the
// working file: it is refused with the other checks of the file, before the question, in the
// interface language.
TEST_F(ReceiveTest, AFileInAnotherEncodingIsRefusedBeforeTheQuestionInWords)
{
    const struct {
        const char* encoding;
        const char* language;
        QString notice;
    } cases[] = {
        {"UTF-16le", "Español",
         QString::fromUtf8("No Se Puede Recibir Este Archivo: El archivo no guarda sus textos en "
                           "UTF-8 (su cabecera da la codificación UTF-16le): el programa solo lee "
                           "archivos en UTF-8 como los que escribe.")},
        {"UTF-16be", "Ingles",
         QString::fromUtf8("This File Cannot Be Received: The file does not keep its texts in "
                           "UTF-8 (its header gives the encoding UTF-16be): the program only reads "
                           "files in UTF-8 such as those it writes.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        shell::mod().Idioma_Actual = QString::fromUtf8(c.language);
        write("PRAGMA encoding='" + QByteArray(c.encoding) + "';" + kMeeting);
        const QByteArray sent = fileBytes(file);
        messages.clear();
        lists.clear();
        answerReceive(true);
        receive(file);
        EXPECT_EQ(messages, QStringList{c.notice});
        EXPECT_TRUE(lists.isEmpty());
        EXPECT_EQ(count("torneo"), 0);
        EXPECT_EQ(fileBytes(file), sent);
    }
}

TEST_F(ReceiveTest, AMergeCancelledFromItsWindowMergesNothing)
{
    insertTournament(kLocal, "Local", "Local", "05/03/2026");
    // The size gives the merge enough to do for Escape to be handled while it is still running.
    writeLargeMeeting();
    const QStringList before = snapshot();

    // Straight: a cancel asked at the engine's first check.
    const maintenance::MergeOutcome out =
        maintenance::mergeReceivedFile(file, {{}, [] { return true; }, {}});
    EXPECT_EQ(out.status, maintenance::MergeOutcome::Cancelled);
    // The whole database is compared, not just the five tables of merged(), since a cancel must
    // leave no trace in any other either.
    EXPECT_EQ(snapshot(), before);

    // From the window: Escape while it runs, with every other window held back.
    QString mergeWindow;
    bool othersBlocked = false;
    seams.answerApart = [&](QDialog& d) -> std::optional<int> {
        if (dynamic_cast<shell::FormAyu*>(&d))
            return QDialog::Accepted;
        auto* box = dynamic_cast<shell::FormAten*>(&d);
        if (!box)
            return std::nullopt;
        messages << box->men();
        // Queued before the question is accepted, the timer fires when events are next handled,
        // and by then the window of the merge is up. The name checked below tells whether Escape
        // really met that one.
        if (messages.size() == 1)
            QTimer::singleShot(0, [&] { escapeTheModalWindow(mergeWindow, othersBlocked); });
        box->CmdAceMen->trigger();
        return box->result();
    };
    receive(file);
    EXPECT_EQ(mergeWindow, "FormRecibir");
    EXPECT_TRUE(othersBlocked);
    // The question and the notice of the cancel; a cancelled receive gives no message of success
    // or failure besides.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], shown(QString::fromUtf8("Recepción cancelada: no se recibió ningún "
                                                   "dato; la base de datos quedó como estaba.")));
    EXPECT_EQ(snapshot(), before);
}

TEST_F(ReceiveTest, TheListsShowAthletesInSpanishOrderAndCutALongLine)
{
    write(QByteArray(kReceivedTables) + "INSERT INTO torneo VALUES ('" + kSent.toUtf8() +
          "', 'Copa', '01/03/2026', '02/03/2026', 'X', 'S');"
          "INSERT INTO atleta VALUES ('1', 'Zoe', 'C', 'A', 'P', 'N'), ('2', 'Ñandú', 'C', 'A', "
          "'P', 'N'), ('3', 'Álvarez', 'C', 'A', 'P', 'N'), ('4', 'Nora', 'C', 'A', 'P', 'N');");
    // The question is declined: this test is about the lists, which are shown before it.
    answerReceive(false);
    receive(file);
    ASSERT_EQ(lists.size(), 2);
    const QStringList lines = lists[1].section(u'\n', 1).split(u'\n', Qt::SkipEmptyParts);
    // Á sorts with A, and Ñ as a letter of its own after N. By character code both would come
    // after Zoe. The numbers are given after the sorting.
    EXPECT_EQ(lines, (QStringList{QString::fromUtf8("  1-ÁLVAREZ CAPN"), "  2-NORA CAPN",
                                  QString::fromUtf8("  3-ÑANDÚ CAPN"), "  4-ZOE CAPN"}));
    // A file with a value over its stored bound never reaches the lists (see above); a
    // line longer than the viewer shows is still cut.
    const QString line =
        *maintenance::athleteLine(1, maintenance::Row{QString(300, u'x'), "C", "A", "P", "N"});
    // 300 letters are cut so that the line, its ellipsis included, has exactly the length the
    // viewer shows.
    EXPECT_EQ(line.size(), maintenance::kListLineLength);
    EXPECT_TRUE(line.startsWith("  1-XXXX") && line.endsWith(QChar(0x2026)));
}

TEST_F(ReceiveTest, AFileOverARowBoundIsRefusedBeforeItsListsNamingTheBound)
{
    using maintenance::kReceivedAthletesLimit;
    using maintenance::kReceivedTournamentsLimit;
    // Rows of the least bytes, made by the engine itself.
    const auto rows = [](const char* insert, qint64 n) {
        // Counts from 1 to n inside the engine and feeds the insert that follows, which reads i
        // from n. A million rows thus need a script of one statement.
        return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < %1) %2;")
            .arg(n)
            .arg(QString::fromLatin1(insert))
            .toUtf8();
    };
    const QByteArray tournaments =
        "INSERT INTO torneo (id_tor, Nombre, Inicio, Fin, vivo) SELECT 'ARG-' || i, 'T' || i, "
        "'01/03/2026', '02/03/2026', 'S' FROM n";
    struct Case {
        const char* name;
        QByteArray script;
        const char* refusal; // empty: listed, and the question asked
        QStringList values;
    };
    // The first case lies exactly on the bound and must pass, the others one row above it. The
    // athletes' case has no tournament at all and is still refused for its athletes.
    const std::vector<Case> cases{
        {"tournaments at the bound", rows(tournaments, kReceivedTournamentsLimit), "", {}},
        {"a tournament over it",
         rows(tournaments, kReceivedTournamentsLimit + 1),
         "El archivo trae %1 torneos: se reciben a lo sumo %2 por archivo.",
         {"100.001", "100.000"}},
        {"an athlete over it",
         rows("INSERT INTO atleta (id_atl) SELECT i FROM n", kReceivedAthletesLimit + 1),
         "El archivo trae %1 atletas: se reciben a lo sumo %2 por archivo.",
         {"1.000.001", "1.000.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(QByteArray(kReceivedTables) + c.script);
        messages.clear();
        lists.clear();
        answerReceive(false);
        receive(file);
        // One message in either outcome: the question, which is declined, or the refusal. What
        // tells them apart is whether a list was shown.
        ASSERT_EQ(messages.size(), 1);
        if (!*c.refusal) {
            ASSERT_EQ(lists.size(), 1);
            // One line feed for each tournament and one after the window title. There is a single
            // list because this file has no athletes.
            EXPECT_EQ(lists[0].count(u'\n'), kReceivedTournamentsLimit + 1);
            // The last row of the file is also the last line. Sorted by name as text, T99999 would
            // stand there instead of T100000.
            EXPECT_TRUE(lists[0].endsWith("\nT100000/01/03/2026/02/03/2026\n"));
            continue;
        }
        EXPECT_EQ(messages[0], shell::messageText("No se puede recibir este archivo: %1",
                                                  {shell::Rut_Traducir_Con(c.refusal, c.values)}));
        EXPECT_TRUE(lists.isEmpty());
        EXPECT_EQ(count("torneo"), 0);
        EXPECT_EQ(count("atleta"), 0);
    }
}

TEST_F(ReceiveTest, TheReadingBeforeTheQuestionTellsItsProgressAndStopsWhenCancelled)
{
    writeLargeMeeting();

    // Straight: cancelled as soon as the athletes are being ordered.
    QStringList told;
    maintenance::ListsControl control;
    control.progress = [&told](const shell::FilledText& status) { told << status.spanish(); };
    // Depends on progress being told before the first question about cancelling, since last()
    // needs an entry in the list.
    control.cancelled = [&told] { return told.last().startsWith("Ordenando"); };
    maintenance::ReceivedLists read;
    EXPECT_EQ(maintenance::readReceivedLists(file, {}, read, control).status,
              maintenance::ListsOutcome::Cancelled);
    EXPECT_EQ(told.first(), "Revisando el archivo recibido...");
    // 60,000 made athletes and the three of kMeeting, with a point between the thousands.
    EXPECT_EQ(told.last(), "Ordenando los 60.003 atletas del archivo...");
    // A cancelled reading hands over no athletes, not a part of them.
    EXPECT_EQ(read.athletes.count(), 0);

    // From the window: Escape while it reads, with every other window held back; nothing
    // is listed or asked.
    QString readingWindow;
    bool othersBlocked = false;
    // Set before the receive begins, because receive() returns only when it is over. The timer
    // then fires in the event loop of the window that shows the reading.
    QTimer::singleShot(0, [&] { escapeTheModalWindow(readingWindow, othersBlocked); });
    answerReceive(true);
    receive(file);
    EXPECT_EQ(readingWindow, "FormRecibir");
    EXPECT_TRUE(othersBlocked);
    EXPECT_TRUE(lists.isEmpty());
    EXPECT_EQ(messages, QStringList{shown(QString::fromUtf8(
                            "Recepción cancelada: no se recibió ningún dato; la base de datos "
                            "quedó como estaba."))});
    EXPECT_EQ(count("atleta"), 0);
    // A cancel, too, has to remove the copy made of the chosen file.
    EXPECT_FALSE(
        QFile::exists(platform::Database::filePath() + platform::files::kReceivedCopySuffix));
}

TEST_F(ReceiveTest, TheMergesCommitsAreTheProgramsOwnButAnotherToolsBeforeOrAfterAreNot)
{
    struct Case {
        const char* name;
        bool before, after; // another tool writes the working file then
    };
    const std::vector<Case> cases{
        {"a receive alone", false, false},
        {"another tool before it", true, false},
        {"another tool after it", false, true},
    };
    write(kMeeting);
    const QString working = platform::Database::filePath();
    // Writes a row to Claves through a connection that is not the program's. The received file has
    // no part in that table, so the row cannot come from the merge.
    const auto anotherTool = [&working] {
        EXPECT_TRUE(runAsAnotherTool(working, "INSERT INTO Claves (Id) VALUES ('x')"));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opening again begins each case with no foreign change noted; the check right after it
        // makes sure of that.
        ASSERT_TRUE(platform::Database::open(working));
        ASSERT_FALSE(platform::Database::changedByOthers());
        if (c.before)
            anotherTool();
        messages.clear();
        answerReceive(true);
        receive(file);
        ASSERT_EQ(messages.size(), 2);
        ASSERT_EQ(count("torneo", "id_tor = ?", {kSent}), 1) << "received";
        if (c.after)
            anotherTool();
        // The merge's commits alone must not raise the mark, and counting them as the program's
        // own must not hide a foreign write that came before them.
        EXPECT_EQ(platform::Database::changedByOthers(), c.before || c.after);
        // The next case receives the same file, which would be refused while the tournament is
        // stored.
        ASSERT_TRUE(tournaments::deleteTournament(kSent, nullptr));
        exec("DELETE FROM atleta");
        exec("DELETE FROM Claves");
    }
}

// Another tool that waits for the write lock the merge holds commits the moment the merge
// lets go of it, while the merge's commit is being counted as the program's: it is still
// another program, and the next start rebuilds the indexes. Its commit may come before or
// after the program's connection has taken the merge's for its own.
TEST_F(ReceiveTest, AnotherToolWaitingForTheMergesWriteLockIsStillAnotherProgram)
{
    write(kMeeting);
    const QString working = platform::Database::filePath();
    // The two rounds differ in what the program's thread does when the merge commits: it is free,
    // or it is blocked until the other tool's commit is in.
    for (const bool programThreadHeld : {false, true}) {
        SCOPED_TRACE(programThreadHeld ? "the other tool commits before the program's connection "
                                         "takes the merge's commit"
                                       : "the program's connection free");
        ASSERT_TRUE(platform::Database::open(working));
        ASSERT_FALSE(platform::Database::changedByOthers());
        // `waiting` is fulfilled when the other tool first meets the lock, `committed` when its
        // row is in. Together they fix the order of the steps without relying on sleeps of a
        // guessed length.
        std::promise<void> waiting;
        std::promise<void> committed;
        std::thread other;
        bool held = false;
        maintenance::MergeOutcome outcome;
        {
            // The inner block keeps this object alive until the other tool has been joined, so the
            // foreign commit falls within the time in which the merge's are being counted as the
            // program's.
            platform::Database::OwnWrites own;
            maintenance::MergeControl control;
            control.database = working;
            control.own = &own;
            control.progress = [&](const QString& step, const QString&) {
                // From the second step on the merge holds the write lock: its tournament is
                // in.
                if (!other.joinable() && step.contains(QLatin1String(" 2 /"))) {
                    // Started once, at the second step. The space before the 2 in the searched
                    // text keeps steps such as 12 from matching.
                    other = std::thread([&] {
                        AnotherTool tool(working);
                        // SQLite calls this each time it finds the file locked, with the number of
                        // tries so far. Try 0 reports that the tool is now waiting; returning 1
                        // means try again, so it keeps on until the merge lets go.
                        sqlite3_busy_handler(
                            tool.db,
                            [](void* told, int tries) {
                                if (tries == 0)
                                    static_cast<std::promise<void>*>(told)->set_value();
                                sqlite3_sleep(1);
                                return 1;
                            },
                            &waiting);
                        EXPECT_TRUE(tool.run("INSERT INTO Claves (Id) VALUES ('otro')"));
                        committed.set_value();
                    });
                    // Holds the merge back until the other tool is really waiting for the lock.
                    // The limit of 30 seconds turns a lost signal into a failed check instead of a
                    // test that hangs.
                    EXPECT_EQ(waiting.get_future().wait_for(std::chrono::seconds(30)),
                              std::future_status::ready);
                }
                // At the last step the program's thread is kept busy until the other tool
                // has committed, which it can do only once the merge has.
                if (programThreadHeld && !held && step.contains(QLatin1String(" 21 /"))) {
                    // Once only, because a promise gives out its future a single time.
                    held = true;
                    // Queued, not blocking: the merge must go on and commit while the program's
                    // thread waits. If the merge waited for that call to return, each would wait
                    // for the other, since the foreign commit needs the merge's lock to be gone.
                    QMetaObject::invokeMethod(
                        qApp,
                        [&committed] {
                            EXPECT_EQ(committed.get_future().wait_for(std::chrono::seconds(30)),
                                      std::future_status::ready);
                        },
                        Qt::QueuedConnection);
                }
            };
            // As the receive runs it: on a thread of its own beside a window.
            shell::CancelWindow window(nullptr, QStringLiteral("FormRecibir"), QString(),
                                       QString());
            // The progress function above runs on the merge's thread while this one handles
            // events. `outcome` is read only after the call has come back.
            window.runBeside([&] { outcome = maintenance::mergeReceivedFile(file, control); });
            // Joining a thread that was never started would throw, so the test stops here if the
            // second step was not told.
            ASSERT_TRUE(other.joinable());
            other.join();
        }
        ASSERT_EQ(outcome.status, maintenance::MergeOutcome::Merged) << outcome.error.toStdString();
        EXPECT_EQ(count("Claves", "Id = 'otro'"), 1);
        // The foreign commit came right behind the merge's, and still it must not be taken for one
        // of the program's own.
        EXPECT_TRUE(platform::Database::changedByOthers());
        ASSERT_TRUE(tournaments::deleteTournament(kSent, nullptr));
        exec("DELETE FROM atleta");
        exec("DELETE FROM Claves");
    }
}
