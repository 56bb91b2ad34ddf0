// The working database: its tables in stored order, its first rows, transactions, copies
// and the reasons of refused saves.
#include "platform/db/DataControl.h"
#include "platform/db/Database.h"
#include "platform/db/EngineErrors.h"
#include "platform/db/Schema.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/text/Messages.h"
#include "support/AnotherTool.h"
#include "support/SmallDisk.h"
#include "support/SqlRows.h"
#include "support/TempDatabase.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <optional>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

QStringList words(const char* list)
{
    return QString::fromUtf8(list).split(u' ', Qt::SkipEmptyParts);
}

QStringList entryColumns(const char* extra)
{
    return words("id_pru id_atl id_tor numero Club asociacion federacionpro federacionnac "
                 "mejor_marca marca puesto observacion") +
           words(extra);
}

QStringList jumpEntryColumns()
{
    QStringList cols = entryColumns("puntos viento pri seg ter cla cua qui sex vie_pri vie_seg "
                                    "vie_ter vie_cla vie_cua vie_qui vie_sex");
    for (int h = 1; h <= 18; ++h)
        for (int k = 1; k <= 3; ++k)
            cols << QStringLiteral("Alt_%1_%2").arg(h).arg(k);
    cols[49] = QStringLiteral("Atl_8_1");
    return cols;
}

QStringList jumpColumns()
{
    QStringList cols = words("id_pru ser_semi_final nombre categoria peso marca_planilla hora "
                             "fecha combinada temperatura humedad presion secuencia");
    for (int h = 1; h <= 18; ++h)
        cols << QStringLiteral("Alt_%1").arg(h);
    return cols;
}

} // namespace

TEST(Schema, EveryTableHasItsColumnsInStoredOrder)
{
    testing_support::TempDatabase db;
    const char* course = "id_pru nombre distancia crono categoria fecha hora marca_planilla "
                         "temperatura humedad presion combinada";
    const std::vector<std::pair<const char*, QStringList>> expected{
        {"torneo", words("id_tor nombre lugar pais inicio fin organiza fiscaliza mayores "
                         "juveniles menores cadetes Infantiles pre_infantiles total_masculino "
                         "total_femenino tipo_nivel tipo_equipo Automatico pista_cubierta "
                         "Prueba_del_Torneo Sub_23 archivo otr web email controlpista horario "
                         "vivo atletas_x_prueba wma")},
        {"atleta", words("id_atl nombre direccion telefono e_mail sexo Dia Mes Año pais "
                         "observacion foto Club asociacion federacionpro federacionnac Num_dni "
                         "Tipo_dni Lugar_Nacimiento Vencimiento_Pasaporte Pasaporte Localidad CP "
                         "Provincia Fax Ocupacion Nombre_Padre Nombre_Madre Nombre_Entrenador "
                         "calzado body buzo altura peso filtro_web")},
        {"velocidad_medio_fondo_fondo",
         words("id_pru ser_semi_final nombre crono categoria marca_planilla fecha hora "
               "combinada temperatura viento humedad presion parciales")},
        {"obstaculo", words("id_pru ser_semi_final nombre crono altura categoria fecha combinada "
                            "hora marca_planilla temperatura viento humedad presion")},
        {"salto", jumpColumns()},
        {"lanzamiento", words("id_pru ser_semi_final nombre hora peso fecha categoria "
                              "marca_planilla temperatura combinada humedad presion secuencia")},
        {"marcha", words("id_pru nombre distancia pista_calle crono fecha hora categoria "
                         "marca_planilla temperatura humedad presion combinada")},
        {"posta", words("id_pru ser_semi_final nombre crono categoria fecha hora marca_planilla "
                        "temperatura humedad presion combinada")},
        {"prueba_de_calle", words(course)},
        {"marathon", words(course)},
        {"Campo_a_Traves", words(course)},
        {"velocidad_medio_fondo_fondo_tor_atl", entryColumns("Andanivel puntos")},
        {"obstaculo_tor_atl", entryColumns("Andanivel puntos")},
        {"salto_tor_atl", jumpEntryColumns()},
        {"lanzamiento_tor_atl", entryColumns("puntos pri seg ter cla cua qui sex")},
        {"marcha_tor_atl", entryColumns("puntos")},
        {"prueba_de_calle_tor_atl", entryColumns("")},
        {"marathon_tor_atl", entryColumns("")},
        {"Campo_a_Traves_tor_atl", entryColumns("")},
        {"posta_tor_atl",
         words("id_pru id_tor id_atl_1 id_atl_2 id_atl_3 id_atl_4 numero Nombre "
               "Club asociacion federacionpro federacionnac mejor_marca marca "
               "puesto Andanivel observacion id_atl_5 id_atl_6 id_atl_7 id_atl_8")},
        {"combinadas_tor_atl", entryColumns("nombre categoria marca_planilla detalle_combinada "
                                            "resumen")},
        {"Club", words("Id_Clu nombre")},
        {"Asociacion", words("Id_Aso nombre")},
        {"Federacion_Provincial", words("Id_Fed nombre")},
        {"Federacion_Nacional", words("Id_Fed nombre")},
        {"lugar", words("nombre Informacion")},
        {"organizador_fiscalizador", words("nombre descripcion")},
        {"Tipo_Documento", words("id_tip descripcion")},
        {"localidad", words("Id_Loc Nombre")},
        {"Codigo_Postal", words("id_Cod descripcion")},
        {"Entrenador", words("nombre descripcion")},
        {"Ocupacion", words("nombre")},
        {"email", words("nombre seleccion direccion texto")},
        {"usuario", words("Id_Usuario Contraseña Perfil")},
        {"Visor", words("id Fecha_hora Nombre Usuario")},
        {"Claves", words("Id")},
        {"parametro", words("titulo_sistema logo idioma")},
        {"PruebaCombinada", words("Prueba marca punto")},
        {"dudaz2018", words("nombre marca puntos")},
        {"Foto", words("id")},
        {"grafico", words("id")},
        {"UsuarioIncripcion", words("id")},
    };
    EXPECT_EQ(expected.size(), 42u);
    EXPECT_EQ(schema::tables().size(), expected.size());
    for (const auto& [table, columns] : expected)
        EXPECT_EQ(schema::existingColumns(Database::connection(), table), columns) << table;
    EXPECT_EQ(jumpEntryColumns().size(), 82);
    EXPECT_EQ(jumpEntryColumns()[28], "Alt_1_1");
}

TEST(Schema, NewDatabaseHasItsSettingsRowAndTheAdministratorWithoutPassword)
{
    testing_support::TempDatabase db;
    QSqlQuery q(Database::connection());
    ASSERT_TRUE(q.exec("SELECT * FROM parametro"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(2).toString(), QString::fromUtf8("Español"));
    EXPECT_FALSE(q.next());
    ASSERT_TRUE(q.exec("SELECT Id_Usuario, \"Contraseña\", Perfil FROM usuario"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "ADMINISTRADOR");
    EXPECT_TRUE(q.value(1).isNull());
    EXPECT_EQ(q.value(2).toString(), "Administrador");

    // Opening it again adds nothing.
    const QString file = Database::filePath();
    ASSERT_TRUE(Database::open(file));
    EXPECT_EQ(scalar("SELECT count(*) FROM usuario")->toInt(), 1);
    EXPECT_EQ(scalar("SELECT count(*) FROM parametro")->toInt(), 1);
}

TEST(Schema, OlderFileMissingTablesGetsThemWithoutTouchingItsRows)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/old.db";
    {
        QSqlDatabase old = Database::openConnection(file, "old");
        ASSERT_TRUE(execSql(old, "CREATE TABLE torneo (id_tor TEXT, nombre TEXT)"));
        ASSERT_TRUE(execSql(old, "INSERT INTO torneo VALUES ('k', 'Viejo')"));
        ASSERT_TRUE(
            execSql(old, "CREATE TABLE parametro (titulo_sistema TEXT, logo TEXT, idioma TEXT)"));
        old.close();
    }
    QSqlDatabase::removeDatabase("old");
    ASSERT_TRUE(Database::open(file));
    EXPECT_EQ(schema::existingColumns(Database::connection(), "torneo").size(), 2)
        << "columns of an older table are the upgrade's business";
    EXPECT_EQ(scalar("SELECT nombre FROM torneo")->toString(), "Viejo");
    EXPECT_FALSE(scalar("SELECT count(*) FROM parametro")->toInt())
        << "no settings row is invented";
    EXPECT_FALSE(schema::existingColumns(Database::connection(), "atleta").isEmpty());
    Database::close();
}

TEST(Transactions, AFailureLeavesEveryRowAsItWas)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno'), ('B', 'dos')");

    QString error;
    const bool ok = inTransaction(
        [](QString* why) {
            return execSql("UPDATE torneo SET nombre = 'cambiado'", {}, why) &&
                   execSql("INSERT INTO torneo (id_tor) VALUES ('a')", {}, why); // duplicate key
        },
        &error);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(scalar("SELECT count(*) FROM torneo WHERE nombre = 'cambiado'")->toInt(), 0);

    {
        Transaction outer;
        execSql("UPDATE torneo SET nombre = 'x' WHERE id_tor = 'A'");
        {
            Transaction inner;
            execSql("UPDATE torneo SET nombre = 'y' WHERE id_tor = 'B'");
        } // inner rolled back
        ASSERT_TRUE(outer.commit());
    }
    EXPECT_EQ(scalar("SELECT nombre FROM torneo WHERE id_tor = 'A'")->toString(), "x");
    EXPECT_EQ(scalar("SELECT nombre FROM torneo WHERE id_tor = 'B'")->toString(), "dos");
}

// A full disk in a statement whose failure its caller passes over (the event log's line)
// makes the engine undo the whole transaction: the commit says the disk is full, and
// nothing of the transaction is left.
TEST(Transactions, AFullDiskThatUndidTheTransactionIsToldByTheCommit)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')");
    const int pages = scalar("PRAGMA page_count")->toInt();
    ASSERT_TRUE(execSql(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)));
    QString error;
    {
        Transaction outer;
        ASSERT_TRUE(execSql("UPDATE torneo SET nombre = 'dos'"));
        Transaction inner;
        EXPECT_FALSE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES (?, ?)",
                             {"ARG-1", QString(20000, u'x')}));
        EXPECT_FALSE(inner.commit(&error));
        EXPECT_EQ(error, QString::fromUtf8("el disco de la base de datos está lleno"));
        EXPECT_FALSE(outer.commit(&error));
        EXPECT_EQ(error, QString::fromUtf8("el disco de la base de datos está lleno"));
    }
    ASSERT_TRUE(execSql("PRAGMA max_page_count = 1073741823"));
    EXPECT_EQ(testing_support::sqlRows("SELECT id_tor || nombre FROM torneo"),
              QStringList({"Auno"}));
    EXPECT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES ('ARG-2', 'y')"))
        << "the file takes changes again";
}

// A statement the engine undoes the whole transaction on, whose failure its caller passes
// over (the event log's line): nothing of the change runs after it, a statement prepared
// before included, no transaction begins inside it, and every later refusal and both commits
// tell the reason of that first failure, however it was run; a reason no one could read any
// more is told as the undo it was.
TEST(Transactions, NothingOfAChangeTheEngineUndidRunsAfterTheUndo)
{
    const auto undoingTrigger = [] {
        execSql("CREATE TEMP TRIGGER undo BEFORE INSERT ON atleta "
                "BEGIN SELECT RAISE(ROLLBACK, 'deshecho'); END");
    };
    const auto ownQuery = [](const char* sql) { QSqlQuery(Database::connection()).exec(sql); };
    const struct {
        const char* name;
        std::function<void()> prepare; // before the change
        std::function<void()> undo;    // the failing statement; nobody reads its failure
        QString reason;
    } cases[] = {
        {"a file that cannot grow, through the statement helper",
         [] {
             execSql(QStringLiteral("PRAGMA max_page_count = %1")
                         .arg(scalar("PRAGMA page_count")->toInt()));
         },
         [] {
             execSql("INSERT INTO atleta (id_atl, nombre) VALUES (?, ?)",
                     {"ARG-1", QString(20000, u'x')});
         },
         QString::fromUtf8("el disco de la base de datos está lleno")},
        {"a trigger that undoes the transaction, through a query of its own", undoingTrigger,
         [&] { ownQuery("INSERT INTO atleta (id_atl) VALUES ('X')"); }, "deshecho"},
        {"the same, its reason lost to a statement that ran after it", undoingTrigger,
         [&] {
             ownQuery("INSERT INTO atleta (id_atl) VALUES ('X')");
             ownQuery("SELECT count(*) FROM atleta");
         },
         "la base de datos deshizo el cambio"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDatabase db;
        execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')");
        c.prepare();
        {
            Transaction outer;
            ASSERT_TRUE(execSql("UPDATE torneo SET nombre = 'dos'"));
            QSqlQuery kept(Database::connection());
            ASSERT_TRUE(kept.prepare("INSERT INTO torneo (id_tor, nombre) VALUES ('K', 'antes')"));
            Transaction inner;
            c.undo();

            QString error;
            EXPECT_FALSE(
                execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('B', 'despues')", {}, &error));
            EXPECT_EQ(error, c.reason);
            EXPECT_FALSE(scalar("SELECT count(*) FROM torneo", {}, &error).has_value());
            EXPECT_EQ(error, c.reason);
            EXPECT_FALSE(kept.exec()) << "a statement prepared before the undo";
            EXPECT_EQ(refusalOf(kept), c.reason);
            const Transaction nested;
            EXPECT_FALSE(nested.isActive());
            EXPECT_EQ(nested.failure(), c.reason);
            EXPECT_FALSE(inTransaction([](QString*) { return true; }, &error));
            EXPECT_EQ(error, c.reason);

            EXPECT_FALSE(inner.commit(&error));
            EXPECT_EQ(error, c.reason);
            EXPECT_FALSE(outer.commit(&error));
            EXPECT_EQ(error, c.reason);
        }
        ASSERT_TRUE(execSql("PRAGMA max_page_count = 1073741823"));
        EXPECT_EQ(testing_support::sqlRows("SELECT id_tor || nombre FROM torneo"),
                  QStringList({"Auno"}));
        EXPECT_TRUE(execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('C', 'tres')"))
            << "the connection takes changes again";
    }
}

namespace {

// Outside the write-ahead journal a commit needs the whole file. `refuseCommits` makes the
// next one fail (another program reading the file, a disk without room for the file's
// growth), `allowCommits` lets the file be written again, and `reason` is what the refusal
// is told as. The refused change is told undone and leaves the file as it was; the
// engine's transaction ends with it, so the next change reaches the file, as another
// program reads it, rather than being told done while nothing of it is there.
void expectTheNextChangeReachesTheFile(const QString& file,
                                       const std::function<void()>& refuseCommits,
                                       const std::function<void()>& allowCommits,
                                       const QString& reason)
{
    ASSERT_EQ(scalar("PRAGMA journal_mode=DELETE")->toString(), "delete");
    ASSERT_TRUE(execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')"));
    const auto inTheFile = [&file] {
        return testing_support::AnotherTool(file).rows(
            "SELECT id_tor || nombre FROM torneo UNION ALL SELECT id_atl FROM atleta");
    };
    refuseCommits();
    QString error;
    EXPECT_FALSE(inTransaction(
        [](QString* why) {
            // A long row: the file grows by a hundred pages at the commit.
            return execSql("UPDATE torneo SET nombre = 'dos'", {}, why) &&
                   execSql("INSERT INTO atleta (id_atl, nombre) VALUES (?, ?)",
                           {"ARG-1", QString(400000, u'x')}, why);
        },
        &error));
    EXPECT_EQ(error, reason);
    allowCommits();
    EXPECT_EQ(inTheFile(), QStringList{"Auno"});

    for (const char* name : {"tres", "cuatro"}) {
        ASSERT_TRUE(inTransaction(
            [name](QString* why) {
                return execSql("UPDATE torneo SET nombre = ?", {QString::fromUtf8(name)}, why) &&
                       execSql("INSERT INTO atleta (id_atl) VALUES (?)",
                               {QStringLiteral("ARG-") + name}, why);
            },
            &error))
            << error.toStdString();
        EXPECT_EQ(inTheFile().value(0), QStringLiteral("A") + name) << "committed for real";
    }
    EXPECT_EQ(inTheFile(), (QStringList{"Acuatro", "ARG-cuatro", "ARG-tres"}));
}

} // namespace

TEST(Transactions, ACommitRefusedByAnotherProgramReadingTheFileEndsTheChange)
{
    testing_support::TempDatabase db;
    testing_support::AnotherTool reader(db.databaseFile());
    expectTheNextChangeReachesTheFile(
        db.databaseFile(),
        [&] {
            // A save waits for the reader a moment only.
            sqlite3_busy_timeout(Database::handle(), 50);
            ASSERT_TRUE(reader.run("BEGIN; SELECT count(*) FROM torneo"));
        },
        [&] { ASSERT_TRUE(reader.run("COMMIT")); },
        QString::fromUtf8("otro programa está usando la base de datos"));
}

// A save tried again only to learn whether another program has let go of the file is
// refused at once while it still holds it, and the connection waits as it did afterwards.
TEST(Transactions, ASaveTriedWithoutWaitingLeavesTheConnectionsWaitAsItWas)
{
    testing_support::TempDatabase db;
    ASSERT_TRUE(db.ok());
    testing_support::FileHeldByAnotherProgram other(db.databaseFile());
    ASSERT_TRUE(other.held);
    const auto wait = [] { return scalar(QStringLiteral("PRAGMA busy_timeout"))->toInt(); };
    sqlite3_busy_timeout(Database::handle(), 1500);
    {
        const Database::NoWait atOnce;
        EXPECT_EQ(wait(), 0);
        QString why;
        EXPECT_FALSE(execSql(QStringLiteral("INSERT INTO torneo (id_tor) VALUES ('x')"), {}, &why));
        EXPECT_EQ(why, messageFilled(
                           QString::fromUtf8("otro programa está usando la base de datos"), {}));
    }
    EXPECT_EQ(wait(), 1500);
}

TEST(Transactions, ACommitOnAFullDiskOutsideTheWriteAheadJournalEndsTheChange)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/disk";
    testing_support::SmallDisk disk(folder, 4096);
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    const QString file = folder + "/base.db";
    ASSERT_TRUE(Database::open(file));
    const auto closed = qScopeGuard([] { Database::close(); });
    // The journal of the change's first pages still fits; the file's growth does not.
    const QString filler = folder + "/filler";
    expectTheNextChangeReachesTheFile(
        file, [&] { ASSERT_TRUE(testing_support::SmallDisk::fillUp(filler, 24)); },
        [&] { ASSERT_TRUE(QFile::remove(filler)); },
        QString::fromUtf8("el disco de la base de datos está lleno"));
}

// A change that finds the program's connection inside a transaction that no change of the
// program opened says so and runs nothing, a grid's row save among them: nested into it, its
// release would commit nothing and whatever ends that transaction would keep or drop it.
TEST(Transactions, AChangeInsideATransactionNoChangeOpenedRunsNothing)
{
    testing_support::TempDatabase db;
    ASSERT_TRUE(execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')"));
    DataControl grid;
    ASSERT_TRUE(grid.query("SELECT id_tor, nombre FROM torneo"));
    ASSERT_EQ(sqlite3_exec(Database::handle(), "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    const QString refused = QString::fromUtf8("la base de datos quedó dentro de una transacción "
                                              "sin terminar; cierre el programa y vuelva a "
                                              "abrirlo");
    bool ran = false;
    QString error;
    EXPECT_FALSE(inTransaction(
        [&ran](QString* why) {
            ran = true;
            return execSql("UPDATE torneo SET nombre = 'dos'", {}, why);
        },
        &error));
    EXPECT_FALSE(ran);
    EXPECT_EQ(error, refused);
    Recordset& rs = grid.recordset();
    ASSERT_TRUE(rs.setValue(1, "tres"));
    EXPECT_FALSE(rs.Update());
    EXPECT_EQ(rs.lastError(), refused);
    rs.CancelUpdate();
    EXPECT_EQ(testing_support::sqlRows("SELECT id_tor || nombre FROM torneo"), QStringList{"Auno"});
    ASSERT_EQ(sqlite3_exec(Database::handle(), "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
}

// Where the engine refuses the write-ahead journal (another program reading a file left in
// the rollback journal as the program opens it), the program works in the rollback journal
// and each save reaches the file.
TEST(Transactions, AFileKeptInTheRollbackJournalTakesEachSave)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/base.db";
    ASSERT_TRUE(Database::open(file));
    Database::close();
    ASSERT_TRUE(testing_support::runAsAnotherTool(file, "PRAGMA journal_mode=DELETE"));
    testing_support::AnotherTool reader(file);
    ASSERT_TRUE(reader.run("BEGIN; SELECT count(*) FROM torneo"));
    QString error;
    ASSERT_TRUE(Database::open(file, &error)) << error.toStdString();
    const auto closed = qScopeGuard([] { Database::close(); });
    EXPECT_EQ(scalar("PRAGMA journal_mode")->toString(), "delete");
    ASSERT_TRUE(reader.run("COMMIT"));
    EXPECT_TRUE(execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')"));
    EXPECT_EQ(testing_support::AnotherTool(file).rows("SELECT id_tor FROM torneo"),
              QStringList{"A"});
}

namespace {

// A working file of a few megabytes, so that a copy goes in several steps: athletes with
// long names, Nulls among them, and a tournament.
void fillSeveralMegabytes()
{
    ASSERT_TRUE(execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')"));
    Transaction tx;
    QSqlQuery q(Database::connection());
    q.prepare("INSERT INTO atleta (id_atl, nombre, Club) VALUES (?, ?, ?)");
    for (int i = 0; i < 4000; ++i) {
        q.addBindValue(QStringLiteral("ARG-%1").arg(i));
        q.addBindValue(QString(1000, QChar(u'a' + i % 26)) + QString::fromUtf8("ñ"));
        q.addBindValue(i % 3 ? QVariant(QStringLiteral("C%1").arg(i)) : QVariant());
        ASSERT_TRUE(q.exec());
    }
    ASSERT_TRUE(tx.commit());
}

// Rows as a failure can show them: a long one cut, with a digest of the whole.
QStringList shortened(const QStringList& rows)
{
    QStringList out;
    for (const QString& row : rows)
        out << (row.size() <= 80
                    ? row
                    : row.left(60) + u'~' +
                          QCryptographicHash::hash(row.toUtf8(), QCryptographicHash::Sha1)
                              .toHex()
                              .left(8));
    return out;
}

// What a copy holds: every row of every table, with its rowid, and the integrity check.
struct CopyContents {
    QStringList rows;
    QString integrity;
    QString journal;
};

CopyContents contentsOf(const QString& file)
{
    CopyContents out;
    {
        // A plain connection first: the mode a copy's header gives any tool.
        testing_support::AnotherTool tool(file);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(tool.db, "PRAGMA journal_mode", -1, &s, nullptr);
        if (s && sqlite3_step(s) == SQLITE_ROW)
            out.journal =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    QSqlDatabase db = Database::openConnection(file, "copy");
    out.rows = shortened(testing_support::everyRowOf(db));
    out.integrity = scalar(db, "PRAGMA integrity_check").value_or(QVariant()).toString();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("copy");
    return out;
}

// The working file's journal holds pages that another program still reads older ones
// beside, so the copy cannot read the file alone: it goes through the engine.
struct OlderReader {
    testing_support::AnotherTool tool;
    explicit OlderReader(const QString& file) : tool(file)
    {
        EXPECT_TRUE(tool.run("BEGIN; SELECT count(*) FROM torneo"));
        EXPECT_TRUE(execSql("UPDATE torneo SET nombre = nombre || '+' WHERE id_tor = 'A'"));
    }
};

// Makes `folder` one where nothing can be written or made, or back: read-only, and for an
// administrator, whom no permission stops, unchangeable. False when it cannot be.
bool lockFolder(const QString& folder, bool locked)
{
    const QByteArray path = QFile::encodeName(folder);
    ::chmod(path.constData(), locked ? 0555 : 0755);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = locked ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0)
        ::close(fd);
    return ::access(path.constData(), W_OK) != 0 || !locked ||
           !QFile(folder + "probe").open(QIODevice::WriteOnly);
}

} // namespace

TEST(Backup, TheCopyIsTheSnapshotWhateverAnotherProgramWritesMeanwhile)
{
    for (const bool throughJournal : {false, true}) {
        SCOPED_TRACE(throughJournal ? "pages in the journal" : "the file alone");
        testing_support::TempDatabase db;
        fillSeveralMegabytes();
        std::optional<OlderReader> reader;
        if (throughJournal)
            reader.emplace(db.databaseFile());
        const QStringList before = shortened(testing_support::everyRowOf(Database::connection()));
        const QString copy = db.baseFolder() + "Copia_de_Seguridad/Base_competencia.db";

        // Once the copy has begun, another program changes rows and commits, tries to
        // write its journal back into the file, and a third leaves a change open.
        testing_support::AnotherTool writer(db.databaseFile()), open(db.databaseFile());
        QList<std::pair<qint64, qint64>> told;
        QString error;
        const bool ok = Database::backupTo(
            copy,
            [&](qint64 done, qint64 total) {
                if (told.isEmpty()) {
                    EXPECT_TRUE(writer.run(
                        "INSERT INTO torneo (id_tor, nombre) VALUES ('B', 'dos'); DELETE FROM "
                        "atleta WHERE id_atl IN ('ARG-7', 'ARG-3998'); UPDATE atleta SET Club = "
                        "'X' WHERE id_atl IN ('ARG-8', 'ARG-2000', 'ARG-3999')"));
                    sqlite3_exec(writer.db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr,
                                 nullptr);
                    EXPECT_TRUE(open.run("BEGIN IMMEDIATE; INSERT INTO torneo (id_tor) VALUES "
                                         "('C'); DELETE FROM atleta"));
                }
                told.append({done, total});
            },
            &error);
        ASSERT_TRUE(ok) << error.toStdString();
        EXPECT_TRUE(open.run("ROLLBACK"));

        const CopyContents c = contentsOf(copy);
        EXPECT_EQ(c.rows, before);
        EXPECT_EQ(c.integrity, "ok");
        EXPECT_EQ(c.journal, "delete");
        for (const char* beside : {".part", ".part-journal", ".part-wal", "-wal", "-journal"})
            EXPECT_FALSE(QFileInfo::exists(copy + beside)) << beside;
        // The working file took the other program's change.
        EXPECT_EQ(testing_support::sqlRows("SELECT nombre FROM torneo WHERE id_tor = 'B'"),
                  QStringList{"dos"});

        // Told in several steps, rising, to the whole.
        ASSERT_GT(told.size(), 2);
        for (int i = 1; i < told.size(); ++i) {
            EXPECT_GE(told[i].first, told[i - 1].first);
            EXPECT_EQ(told[i].second, told[0].second);
        }
        EXPECT_EQ(told.last().first, told.last().second);
        EXPECT_GT(told.last().second, 0);
    }
}

TEST(Backup, AFailedCopyLeavesNothingBehindAndTheEarlierCopyWhole)
{
    testing_support::TempDatabase db;
    fillSeveralMegabytes();
    const QString folder = db.baseFolder() + "Copia_de_Seguridad/";
    const QString copy = folder + "Base_competencia.db";
    ASSERT_TRUE(Database::backupTo(copy));
    const QByteArray earlier = [&] {
        QFile f(copy);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(earlier.isEmpty());
    ASSERT_TRUE(execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('B', 'dos')"));

    const struct {
        const char* what;
        std::function<bool()> fail;
        std::function<void()> mend;
    } cases[] = {
        // A full disk midway: the file may not grow past a few pages.
        {"full disk",
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{64 * 1024, RLIM_INFINITY};
             return setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [] {
             rlimit limit{RLIM_INFINITY, RLIM_INFINITY};
             setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        // A folder where nothing can be written (for the administrator too).
        {"unwritable folder", [&] { return lockFolder(folder, true); },
         [&] { lockFolder(folder, false); }},
    };
    for (const auto& c : cases) {
        for (const bool throughJournal : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (throughJournal ? ", through the journal" : ""));
            // Nothing waits in the journal unless the case wants it there.
            ASSERT_TRUE(execSql("PRAGMA wal_checkpoint(TRUNCATE)"));
            std::optional<OlderReader> reader;
            if (throughJournal)
                reader.emplace(db.databaseFile());
            ASSERT_TRUE(c.fail());
            QString error;
            const bool ok = Database::backupTo(
                copy, [](qint64, qint64) {}, &error);
            c.mend();
            EXPECT_FALSE(ok);
            EXPECT_FALSE(error.isEmpty());
            for (const char* beside : {".part", ".part-journal", ".part-wal"})
                EXPECT_FALSE(QFileInfo::exists(copy + beside)) << beside;
            QFile f(copy);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll() == earlier);
        }
    }
    // The working file is as it was and keeps taking changes.
    EXPECT_TRUE(execSql("UPDATE torneo SET nombre = 'tres' WHERE id_tor = 'B'"));
    EXPECT_EQ(scalar("PRAGMA integrity_check")->toString(), "ok");
}

TEST(RefusedSaves, SayWhyTheDatabaseRefusedThem)
{
    testing_support::TempDatabase db;
    execSql("INSERT INTO torneo (id_tor, nombre) VALUES ('A', 'uno')");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(db.databaseFile()).constData(), &other), SQLITE_OK);
    const auto otherRuns = [other](const char* sql) {
        return [other, sql] {
            return sqlite3_exec(other, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
        };
    };
    const auto oursRuns = [](const char* sql) { return [sql] { return execSql(sql); }; };
    // A save waits for another program's lock; here not for long.
    sqlite3_busy_timeout(Database::handle(), 50);
    const struct {
        std::function<bool()> refuse, allow;
        QString why;
    } cases[] = {
        {otherRuns("BEGIN IMMEDIATE"), otherRuns("ROLLBACK"),
         QString::fromUtf8("otro programa está usando la base de datos")},
        {oursRuns("PRAGMA query_only = 1"), oursRuns("PRAGMA query_only = 0"),
         QString::fromUtf8("la base de datos es de solo lectura")},
    };
    for (const auto& c : cases) {
        DataControl grid;
        ASSERT_TRUE(grid.query("SELECT id_tor, nombre FROM torneo"));
        ASSERT_TRUE(c.refuse());
        Recordset& rs = grid.recordset();
        ASSERT_TRUE(rs.setValue(1, "dos"));
        EXPECT_FALSE(rs.Update());
        EXPECT_EQ(rs.lastError(), c.why);
        QString error;
        EXPECT_FALSE(execSql("INSERT INTO torneo (id_tor) VALUES ('B')", {}, &error));
        EXPECT_EQ(error, c.why);
        rs.CancelUpdate();
        ASSERT_TRUE(c.allow());
        EXPECT_EQ(testing_support::sqlRows("SELECT id_tor || nombre FROM torneo"),
                  QStringList({"Auno"}));
    }
    sqlite3_close(other);
}
