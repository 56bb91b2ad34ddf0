// The start-up facing its database file: held by another program, read-only, with indexes
// another SQLite tool rebuilt by ASCII letters, or left by a program the system ended.
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/db/FileStamp.h"
#include "platform/db/Sql.h"
#include "platform/db/Transaction.h"
#include "platform/db/WritesUnderWay.h"
#include "platform/text/TextFile.h"
#include "shell/DatabaseIndexes.h"
#include "shell/FormAten.h"
#include "shell/FormIni.h"
#include "shell/ModuleState.h"
#include "shell/SecondCopyLock.h"
#include "shell/StartUp.h"
#include "shell/TerminationSignals.h"
#include "shell/Translation.h"
#include "support/AnotherTool.h"
#include "support/LockLines.h"
#include "support/ScriptedSeams.h"
#include "support/SmallDisk.h"
#include "support/VncScreen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLockFile>
#include <QProcess>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sodium.h>
#include <unistd.h>

using namespace shell;
using platform::execSql;
using platform::scalar;

namespace {

class DatabaseFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        mod() = ModuleState();
        seams.answerApart = [this](QDialog& d) -> std::optional<int> {
            auto* box = dynamic_cast<FormAten*>(&d);
            if (!box)
                return std::nullopt;
            messages << box->men();
            box->cmdCerMen->trigger();
            return box->result();
        };
        Rut_Car_Base_Path();
        file = dataFile(platform::files::kDatabase);
    }
    void TearDown() override { exitProgram(); }

    // The start-up's load step; false when the program would end.
    bool start()
    {
        FormIni splash;
        return splash.load();
    }
    void exitProgram()
    {
        closeDatabaseAtExit();
        releaseSecondCopyLock();
    }
    QString integrity() { return scalar("PRAGMA integrity_check").value_or(QVariant()).toString(); }
    // A first line of basepath.txt naming `folder` as the base folder.
    static void basePathTo(const QString& folder)
    {
        QFile f(platform::fixedFolder() + platform::files::kBasePath);
        if (f.open(QIODevice::WriteOnly))
            f.write(QFile::encodeName(folder) + "\n");
    }
    // A first start on `folder`, which basepath.txt then names, whose settings then hold
    // English.
    bool firstStartInEnglish(const QString& folder)
    {
        basePathTo(folder);
        mod() = ModuleState();
        Rut_Car_Base_Path();
        const bool started = start() && execSql("UPDATE parametro SET idioma = 'Ingles'");
        exitProgram();
        return started;
    }
    // The settings' language as it is now, put back by a start when the guard goes.
    auto languageRestoredAtTheEnd()
    {
        EXPECT_TRUE(start());
        const QVariant language = scalar("SELECT idioma FROM parametro").value_or(QVariant());
        exitProgram();
        return qScopeGuard([this, language] {
            exitProgram();
            mod() = ModuleState();
            Rut_Car_Base_Path();
            ASSERT_TRUE(start());
            execSql("UPDATE parametro SET idioma = ?", {language});
        });
    }
    // A start the program refuses, from a fresh module state: the notices it showed.
    QStringList refusedStart()
    {
        messages.clear();
        mod() = ModuleState();
        Rut_Car_Base_Path();
        EXPECT_FALSE(start());
        EXPECT_FALSE(platform::Database::isOpen());
        return messages;
    }
    // The notice of a base folder that basepath.txt names and that does not exist.
    static QString missingFolderNotice(const QString& folder)
    {
        return QStringLiteral("No Se Puede Abrir La Base De Datos: La Carpeta ") +
               QDir::toNativeSeparators(QDir::cleanPath(folder)) +
               QStringLiteral(" Que Indica El Archivo ") +
               QDir::toNativeSeparators(platform::fixedFolder() + platform::files::kBasePath) +
               QStringLiteral(" No Existe");
    }

    testing_support::ScriptedSeams seams;
    QStringList messages;
    QString file;
};

// Makes the file impossible to write, for root too: an immutable file when the tool
// allows it. False when neither way is open here.
bool makeReadOnly(const QString& path, bool readOnly)
{
    if (geteuid() != 0)
        return QFile::setPermissions(path, readOnly ? QFile::ReadOwner
                                                    : QFile::ReadOwner | QFile::WriteOwner);
    const QString chattr = QStandardPaths::findExecutable(QStringLiteral("chattr"));
    return !chattr.isEmpty() &&
           QProcess::execute(chattr,
                             {readOnly ? QStringLiteral("+i") : QStringLiteral("-i"), path}) == 0;
}

// Starts the real program on a screen of its own that a test can see and type on, and
// connects `screen` to it.
bool startOnScreen(QProcess& program, testing_support::VncScreen& screen)
{
    const std::uint16_t port = testing_support::VncScreen::freePort();
    if (port == 0)
        return false;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("vnc:size=800x600:port=%1").arg(port));
    // Under the sanitizers: Qt's VNC platform leaves its screen's buffers at exit, which the
    // leak check would report as the program's and end it as a crash; the program's own
    // leaks are the in-process tests' to find.
    if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) +
                               QStringLiteral(":detect_leaks=0"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(VELMAROK_PROGRAM), {});
    return program.waitForStarted() && screen.connectTo(port, 60'000);
}

} // namespace

TEST_F(DatabaseFile, AnotherToolsReindexIsRepairedAtTheNextStart)
{
    const QString sqlite3Tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(sqlite3Tool.isEmpty()) << "the sqlite3 command is missing (tools/setup)";

    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, "") << "a new file has nothing to rebuild";
    // The standard NOCASE folds only A-Z: "Ñb" < "ña" there, "ña" < "Ñb" here.
    for (const char* key : {"\u00D1b", "\u00F1a", "\u00D1c", "\u00C1vila", "\u00E1lamo"})
        ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES (?, ?)",
                            {QString::fromUtf8(key), QString::fromUtf8(key)}));
    exitProgram();

    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, "") << "the file is as the program left it";
    exitProgram();

    ASSERT_EQ(QProcess::execute(sqlite3Tool, {file, QStringLiteral("REINDEX;")}), 0);
    {
        QSqlDatabase plain = platform::Database::openConnection(file, QStringLiteral("plain"));
        EXPECT_NE(platform::scalar(plain, "PRAGMA integrity_check").value_or(QVariant()).toString(),
                  "ok")
            << "the tool's indexes disagree with the program's NOCASE";
        plain.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("plain"));

    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, QString::fromUtf8("Índices de la base de datos reconstruidos"));
    EXPECT_EQ(integrity(), "ok");
    for (const char* key : {"ÑA", "ñb", "ÁVILA", "ÁLAMO"})
        EXPECT_EQ(scalar("SELECT count(*) FROM atleta WHERE id_atl = ?", {QString::fromUtf8(key)})
                      ->toInt(),
                  1)
            << key;
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    exitProgram();

    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, "") << "rebuilt once";

    // Another program that writes while this one runs is noticed at the exit.
    {
        testing_support::AnotherTool other(file);
        ASSERT_TRUE(other.run("INSERT INTO Claves (Id) VALUES ('x')"));
    }
    exitProgram();
    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, QString::fromUtf8("Índices de la base de datos reconstruidos"));
}

// A database file another program holds, or one that cannot be written, is told with its
// path, in the settings' language, which the start reads before it opens the file.
TEST_F(DatabaseFile, AFileInUseOrReadOnlyIsToldWithItsPathInTheSettingsLanguage)
{
    const auto restore = languageRestoredAtTheEnd();
    const QString shownPath = QDir::toNativeSeparators(file);
    const struct {
        const char* idioma;
        QString inUse;
        QString readOnly;
    } languages[] = {
        {"Español",
         QString::fromUtf8("No Se Puede Abrir La Base De Datos: Otro Programa Está Usando La Base "
                           "De Datos"),
         "No Se Puede Abrir La Base De Datos: La Base De Datos Es De Solo Lectura"},
        {"Ingles", "The Database Cannot Be Opened: Another Program Is Using The Database",
         "The Database Cannot Be Opened: The Database Is Read-only"},
    };
    bool readOnlyTried = false;
    for (const auto& l : languages) {
        SCOPED_TRACE(l.idioma);
        mod() = ModuleState();
        Rut_Car_Base_Path();
        ASSERT_TRUE(start());
        ASSERT_TRUE(execSql("UPDATE parametro SET idioma = ?", {QString::fromUtf8(l.idioma)}));
        exitProgram();
        {
            testing_support::AnotherTool other(file);
            ASSERT_TRUE(other.run("BEGIN EXCLUSIVE; INSERT INTO Claves (Id) VALUES ('x')"));
            EXPECT_EQ(refusedStart(), QStringList(l.inUse + u'\n' + shownPath));
        }
        if (makeReadOnly(file, true)) {
            readOnlyTried = true;
            const QStringList told = refusedStart();
            makeReadOnly(file, false);
            EXPECT_EQ(told, QStringList(l.readOnly + u'\n' + shownPath));
        }
        messages.clear();
        mod() = ModuleState();
        EXPECT_TRUE(start()) << "a free file opens again";
        EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
        exitProgram();
    }
    if (!readOnlyTried)
        GTEST_SKIP() << "no way to make a file read-only here";
}

TEST_F(DatabaseFile, OnlyAJournalHoldingFramesMakesTheNextStartReindexAndItShowsItsProgress)
{
    const QString sqlite3Tool = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    ASSERT_FALSE(sqlite3Tool.isEmpty()) << "the sqlite3 command is missing (tools/setup)";
    ASSERT_TRUE(start());
    ASSERT_TRUE(execSql("INSERT INTO atleta (id_atl, nombre) VALUES ('A', 'Ana')"));
    exitProgram();

    // A look that only reads leaves an empty journal and its shared-memory index.
    ASSERT_EQ(QProcess::execute(sqlite3Tool, {QStringLiteral("-readonly"), file,
                                              QStringLiteral("SELECT count(*) FROM atleta;")}),
              0);
    ASSERT_TRUE(QFile::exists(file + "-wal") && QFile::exists(file + "-shm"));
    ASSERT_EQ(QFileInfo(file + "-wal").size(), 0);
    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, "");
    exitProgram();

    // A REINDEX by another tool still waiting in the journal: the main file unchanged.
    {
        testing_support::AnotherTool other(file);
        ASSERT_EQ(sqlite3_db_config(other.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr),
                  SQLITE_OK);
        ASSERT_TRUE(other.run("REINDEX"));
    }
    ASSERT_GT(QFileInfo(file + "-wal").size(), 32);
    ASSERT_TRUE(platform::Database::open(file));
    QStringList told;
    EXPECT_EQ(checkIndexesAtStart([&told](const QString& text) { told << text; }),
              QString::fromUtf8("Índices de la base de datos reconstruidos"));
    EXPECT_EQ(integrity(), "ok");
    // Table by table, from none to all.
    ASSERT_GE(told.size(), 3) << told.join(" | ").toStdString();
    const QString total = told.back().section(u' ', -2, -2);
    EXPECT_EQ(told.front(), QString::fromUtf8("Reconstruyendo los índices de la base de datos: 0 "
                                              "de %1 tablas")
                                .arg(total));
    EXPECT_EQ(told.back(), QString::fromUtf8("Reconstruyendo los índices de la base de datos: %1 "
                                             "de %1 tablas")
                               .arg(total));
}

TEST_F(DatabaseFile, LeftoverWorkingCopiesGoAtStartButNotUnderARunningCopy)
{
    // The working copies of a restore and a receive, and the partial copies of the two
    // backups (the menu's and the exit's) killed while they wrote.
    const QString part = platform::files::kPartialCopySuffix;
    const QStringList leftovers{file + platform::files::kRestoreStagingSuffix,
                                file + platform::files::kRestoreStagingSuffix + "-wal",
                                file + platform::files::kReceivedCopySuffix,
                                file + platform::files::kReceivedCopySuffix + "-journal",
                                dataFile(platform::files::kBackup) + part,
                                dataFile(platform::files::kBackup) + part + "-journal",
                                dataFile(platform::files::kExitBackup) + part};
    // A ".part" of the same names in a folder the user chose, and one of another name in
    // the backup folder, are not the program's to remove.
    const QStringList othersFiles{dataFile("Elegida/") +
                                      QFileInfo(platform::files::kBackup).fileName() + part,
                                  dataFile("Elegida/") + platform::files::kExitBackup + part,
                                  dataFile("Copia_de_Seguridad/envio.db") + part};
    for (const QString& f : leftovers + othersFiles) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
        QFile out(f);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("restos");
    }
    // A start while another copy of the program runs (and may be restoring): refused, and
    // the files stay.
    {
        QLockFile running(mod().Ruta_Base + "velmarok.lock");
        ASSERT_TRUE(running.tryLock(0));
        EXPECT_FALSE(start());
        for (const QString& f : leftovers)
            EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
    }
    exitProgram();
    messages.clear();

    ASSERT_TRUE(start());
    for (const QString& f : leftovers)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
    for (const QString& f : othersFiles)
        EXPECT_TRUE(QFile::exists(f)) << f.toStdString();
}

// A first start makes the base folder, the lock in it and the database, and hands over to
// the sign-in.
TEST_F(DatabaseFile, AFirstStartOnAnEmptyRootMakesItAndReachesTheSignIn)
{
    const QByteArray root = qgetenv("VELMAROK_ROOT");
    const QString empty = QString::fromLocal8Bit(root) + QStringLiteral("vacia/nueva/");
    qputenv("VELMAROK_ROOT", QFile::encodeName(empty));
    const auto restore = qScopeGuard([&] {
        exitProgram();
        qputenv("VELMAROK_ROOT", root);
        QDir(QString::fromLocal8Bit(root) + QStringLiteral("vacia")).removeRecursively();
    });
    ASSERT_FALSE(QFileInfo::exists(empty));
    Rut_Car_Base_Path();
    int signIns = 0;
    setLoginWindow([&] { ++signIns; });
    {
        FormIni splash;
        ASSERT_TRUE(splash.load());
        EXPECT_TRUE(QFile::exists(empty + platform::files::kDatabase));
        EXPECT_TRUE(QFile::exists(empty + QStringLiteral("velmarok.lock")));
        QSignalSpy done(&splash, &FormIni::finishedRunning);
        splash.show();
        ASSERT_TRUE(done.wait(5000));
    }
    setLoginWindow({});
    EXPECT_EQ(signIns, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

// A copy started while another runs reads only the settings' language for its notice: the
// file the running copy uses is neither opened for use, nor set up, nor written.
TEST_F(DatabaseFile, ASecondCopyTellsItRunsInTheSettingsLanguageWithoutOpeningTheDatabase)
{
    const auto restore = languageRestoredAtTheEnd();
    ASSERT_TRUE(start());
    ASSERT_TRUE(execSql("UPDATE parametro SET idioma = 'Ingles'"));
    exitProgram();
    {
        // The running copy, with changes still in its journal.
        QLockFile running(mod().Ruta_Base + "velmarok.lock");
        ASSERT_TRUE(running.tryLock(0));
        testing_support::AnotherTool other(file);
        ASSERT_TRUE(other.run("PRAGMA journal_mode=WAL; INSERT INTO Claves (Id) VALUES ('x')"));
        const QString stamp = platform::databaseFileStamp(file);
        mod() = ModuleState();
        EXPECT_FALSE(start());
        EXPECT_EQ(messages, QStringList("The Application Is Already Running"));
        EXPECT_FALSE(platform::Database::isOpen());
        EXPECT_EQ(platform::databaseFileStamp(file), stamp);
        ASSERT_TRUE(other.run("DELETE FROM Claves"));
    }
}

// A lock line that travelled with the base folder from another machine: the start is told
// which machine the line names, which file holds it and how to free the base, in the
// settings' language, and the database is not opened.
TEST_F(DatabaseFile, ALockOfAnotherMachineIsToldNamingTheMachineAndTheFile)
{
    const QString lock = mod().Ruta_Base + QStringLiteral("velmarok.lock");
    const QString shownLock = QDir::toNativeSeparators(QFileInfo(lock).absoluteFilePath());
    const auto restore = qScopeGuard([&] { QFile::remove(lock); });
    const QByteArray line = testing_support::lockLine(testing_support::endedProcessId(), "velmarok",
                                                      "mesa-2", "0123456789abcdef0123456789abcdef",
                                                      "00000000-1111-2222-3333-444444444444");
    ASSERT_TRUE(testing_support::writeLock(lock, line, 3600));
    EXPECT_FALSE(start());
    EXPECT_EQ(messages,
              QStringList(QString::fromUtf8("La Aplicación Se Está Ejecutando En El Equipo mesa-2 "
                                            "Según El Archivo %1. Si No Se Ejecuta En Ese Equipo "
                                            "Borre El Archivo Para Liberar La Base")
                              .arg(shownLock)));
    EXPECT_FALSE(platform::Database::isOpen());
    EXPECT_EQ(QFile(lock).size(), line.size()) << "left as it was";
}

// A start on a full disk, whose lock cannot take its line, says so in the settings'
// language, not in the system's words, and leaves the lock as an ending copy does: the next
// start is told the same, never that a copy runs, and once there is room it starts.
TEST_F(DatabaseFile, AFullDiskAtTheStartIsToldInWordsAndNeverTakenForARunningCopy)
{
    QTemporaryDir elsewhere;
    const QString base = elsewhere.path() + QStringLiteral("/disco/");
    const testing_support::SmallDisk disk(base, 4 * 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "no disk of its own can be mounted here";
    const auto cleanUp = qScopeGuard([&] {
        exitProgram();
        QFile::remove(platform::fixedFolder() + platform::files::kBasePath);
    });
    ASSERT_TRUE(firstStartInEnglish(base));
    const QString filler = base + QStringLiteral("relleno");
    ASSERT_TRUE(testing_support::SmallDisk::fillUp(filler));

    const QString lock = base + QStringLiteral("velmarok.lock");
    const QString told = QStringLiteral("The Database Cannot Be Opened: The File %1 Could Not Be "
                                        "Written: The Disk Of The Database Is Full")
                             .arg(QDir::toNativeSeparators(lock));
    for (const char* attempt : {"first", "next, at once"}) {
        SCOPED_TRACE(attempt);
        EXPECT_EQ(refusedStart(), QStringList{told});
        EXPECT_EQ(QFileInfo(lock).size(), 0);
    }
    ASSERT_TRUE(QFile::remove(filler));
    messages.clear();
    mod() = ModuleState();
    Rut_Car_Base_Path();
    EXPECT_TRUE(start());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

// The first copy ends while the second one's notice is still open: the second one, which
// ends last, leaves the file as the first one left it, and the next start rebuilds nothing.
TEST_F(DatabaseFile, AFirstCopyEndingUnderASecondCopysNoticeLeavesNothingToRebuild)
{
    ASSERT_TRUE(start());
    ASSERT_EQ(mod().Nota_Inicio, "");
    // Changes that stay in the running copy's journal until it closes.
    ASSERT_TRUE(execSql("INSERT INTO Claves (Id) VALUES ('primera')"));

    QProcess second;
    const auto ended = qScopeGuard([&] {
        if (second.state() != QProcess::NotRunning) {
            second.kill();
            second.waitForFinished();
        }
    });
    testing_support::VncScreen screen;
    ASSERT_TRUE(startOnScreen(second, screen));
    // Its notice, once painted.
    std::vector<std::uint32_t> pixels;
    QElapsedTimer clock;
    clock.start();
    for (bool painted = false; !painted;) {
        ASSERT_LT(clock.elapsed(), 60'000) << "the second copy's notice never showed";
        ASSERT_TRUE(screen.grab(pixels));
        painted = std::any_of(pixels.begin(), pixels.end(),
                              [&](std::uint32_t p) { return p != pixels.front(); });
        if (!painted)
            QThread::msleep(100);
    }
    ASSERT_EQ(second.state(), QProcess::Running);

    exitProgram();
    ASSERT_TRUE(screen.press(testing_support::VncScreen::kEscape));
    ASSERT_TRUE(second.waitForFinished(60'000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);

    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, "");
    EXPECT_EQ(scalar("SELECT count(*) FROM Claves WHERE Id = 'primera'")->toInt(), 1);
    ASSERT_TRUE(execSql("DELETE FROM Claves"));
}

// Where no lock can be made there is no running copy: the start names the folder it cannot
// write (or what stands where the lock should be) once, with the system's reason, in the
// settings' language (Spanish here), read from the file alone where its journal cannot be.
TEST_F(DatabaseFile, ABaseFolderThatCannotBeWrittenIsToldAndNeverTakenForARunningCopy)
{
    const QString base = mod().Ruta_Base;
    const QString lock = base + QStringLiteral("velmarok.lock");
    const QString opening = QStringLiteral("No Se Puede Abrir La Base De Datos: ");
    const QString native = QDir::toNativeSeparators(base);
    // A file where a first start's base folder should be: basepath.txt names a folder under it.
    const QString blocked = base + QStringLiteral("archivo");
    {
        QFile f(blocked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const auto cleanUp = qScopeGuard([&] {
        QFile::remove(platform::fixedFolder() + platform::files::kBasePath);
        QFile::remove(blocked);
        makeReadOnly(base, false);
        QDir(lock).removeRecursively();
        QFile::remove(lock);
    });
    struct Case {
        const char* name;
        std::function<bool()> make; // false: not possible here
        QString notice;
    };
    const std::vector<Case> cases{
        {"a file where the base folder should be",
         [&] {
             basePathTo(blocked + QStringLiteral("/base/"));
             return true;
         },
         missingFolderNotice(blocked + QStringLiteral("/base/"))},
        {"a folder where the lock should be",
         [&] {
             QFile::remove(platform::fixedFolder() + platform::files::kBasePath);
             QFile::remove(lock);
             return QDir().mkpath(lock);
         },
         opening + QStringLiteral("No Se Puede Crear El Archivo ") +
             QDir::toNativeSeparators(lock) + QStringLiteral(": Es Una Carpeta")},
        // For root only an immutable folder is one nobody writes; the lock a killed copy left
        // there is never taken for a running copy's. (Last: where neither way is open, the test
        // ends there.)
        {"a base folder nobody may write, with a killed copy's lock",
         [&] {
             return QDir(lock).removeRecursively() &&
                    testing_support::writeLock(
                        lock,
                        testing_support::lockLine(testing_support::endedProcessId(), "velmarok"),
                        3600) &&
                    makeReadOnly(base, true);
         },
         opening + QStringLiteral("No Se Puede Escribir En La Carpeta ") + native +
             QStringLiteral(": Permiso Denegado")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.make())
            GTEST_SKIP() << "no way to make a folder read-only here";
        EXPECT_EQ(refusedStart(), QStringList{c.notice});
    }
}

// A base folder that basepath.txt names is never made: on a drive or a share not mounted
// today, a new database there would take the day's work where nobody looks for it. The start
// names it and makes nothing; once the folder is there, empty, it gets its database as a first
// start does.
TEST_F(DatabaseFile, ABaseFolderThatBasePathNamesIsToldWhenMissingAndNeverMade)
{
    const QString drive = mod().Ruta_Base + QStringLiteral("unidad");
    const QString named = drive + QStringLiteral("/atletismo/");
    const auto cleanUp = qScopeGuard([&] {
        exitProgram();
        QFile::remove(platform::fixedFolder() + platform::files::kBasePath);
        QDir(drive).removeRecursively();
    });
    basePathTo(named);
    mod() = ModuleState();
    Rut_Car_Base_Path();
    ASSERT_EQ(mod().Ruta_Base, named);
    EXPECT_FALSE(start());
    EXPECT_EQ(messages, QStringList{missingFolderNotice(named)});
    EXPECT_FALSE(QFileInfo::exists(drive)) << "nothing made";
    EXPECT_FALSE(platform::Database::isOpen());

    messages.clear();
    ASSERT_TRUE(QDir().mkpath(named));
    ASSERT_TRUE(start());
    EXPECT_TRUE(QFile::exists(named + platform::files::kDatabase));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

// A basepath.txt the start can take no folder from is told, naming it, as a missing folder
// is, and nothing is made: the fixed folder would stand in for the base the user meant. A file
// of blank lines names no folder and counts as none.
TEST_F(DatabaseFile, ABasePathFileUnreadableOrWithItsFolderOnALaterLineIsToldAndNothingMade)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray previousRoot = qgetenv("VELMAROK_ROOT");
    qputenv("VELMAROK_ROOT", QFile::encodeName(root.path()));
    const auto rootBack = qScopeGuard([&] { qputenv("VELMAROK_ROOT", previousRoot); });
    const auto ended = qScopeGuard([&] { exitProgram(); });
    const QString file = platform::fixedFolder() + platform::files::kBasePath;
    const QString named = platform::fixedFolder() + QStringLiteral("atletismo/");
    ASSERT_TRUE(QDir().mkpath(named));
    const auto write = [&file](const QByteArray& bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const QString opening = QStringLiteral("No Se Puede Abrir La Base De Datos: ");
    const QString unreadable = opening + QStringLiteral("No Se Puede Leer El Archivo ") +
                               QDir::toNativeSeparators(file) + QStringLiteral(": ");
    const QString laterLine =
        opening + QString::fromUtf8("La Primera Línea Del Archivo ") +
        QDir::toNativeSeparators(file) +
        QString::fromUtf8(" Está Vacía: La Carpeta De La Base Va En La Primera Línea");
    struct Case {
        const char* name;
        std::function<bool()> make; // false: not possible here
        QString notice;
    };
    const std::vector<Case> cases{
        {"a folder of that name", [&] { return QDir().mkpath(file); },
         unreadable + QStringLiteral("Es Una Carpeta")},
        {"a link to a drive not mounted",
         [&] { return QFile::link(QStringLiteral("/media/sin_montar/basepath.txt"), file); },
         unreadable +
             QStringLiteral("Es Un Enlace A /media/sin_montar/basepath.txt Que No Existe")},
        {"a first line longer than any folder",
         [&] { return write(QByteArray(platform::kMaxFirstLine + 1, 'a') + "\n"); },
         unreadable + QString::fromUtf8("su primera línea es demasiado larga")},
        {"the folder on the second line", [&] { return write("\n" + QFile::encodeName(named)); },
         laterLine},
        {"the folder after a line of blanks",
         [&] { return write(" \t\r\n\r\n" + QFile::encodeName(named) + "\r\n"); }, laterLine},
        // For root every file can be read.
        {"a file its user may not read",
         [&] {
             return geteuid() != 0 && write(QFile::encodeName(named)) &&
                    QFile::setPermissions(file, QFile::WriteOwner);
         },
         unreadable + QStringLiteral("Permiso Denegado")},
    };
    const auto entries = [&] {
        return QDir(platform::fixedFolder())
                   .entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                              QDir::NoDotAndDotDot) +
               QDir(named).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        QDir(file).removeRecursively();
        if (!c.make())
            continue;
        messages.clear();
        mod() = ModuleState();
        EXPECT_FALSE(start());
        EXPECT_EQ(messages, QStringList{c.notice});
        EXPECT_EQ(entries(), (QStringList{"atletismo", "basepath.txt"})) << "nothing made";
        EXPECT_FALSE(platform::Database::isOpen());
    }

    // Blank lines only: no folder named, the fixed folder as without the file.
    QFile::remove(file);
    QDir(file).removeRecursively();
    ASSERT_TRUE(write("\n \r\n\t\n"));
    messages.clear();
    mod() = ModuleState();
    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Ruta_Base, platform::fixedFolder());
    EXPECT_TRUE(QFile::exists(platform::fixedFolder() + platform::files::kDatabase));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
}

// The reasons a start gives are worded by the program, never in the system's or the database
// engine's English: in the settings' language where the start can read it (a read-only disk,
// on which no lock can be made, a disk with room for the lock's line but not for the
// database's journal), in Spanish where it cannot (a file where the database's folder should
// be, a database file that is damaged or no database at all).
TEST_F(DatabaseFile, TheReasonsOfAStartAreWordedByTheProgram)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const auto cleanUp = qScopeGuard([&] {
        exitProgram();
        QFile::remove(platform::fixedFolder() + platform::files::kBasePath);
    });
    const auto folderOf = [&](const char* name) {
        return elsewhere.path() + u'/' + QLatin1String(name) + u'/';
    };
    const auto databaseOf = [](const QString& folder) {
        return folder + platform::files::kDatabase;
    };
    std::vector<std::unique_ptr<testing_support::SmallDisk>> disks;
    const auto mounted = [&](const QString& folder) {
        disks.push_back(std::make_unique<testing_support::SmallDisk>(folder, 4 * 1024));
        return disks.back()->mounted();
    };
    const auto write = [](const QString& path, const QByteArray& bytes, qint64 at) {
        QFile file(path);
        return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::ReadWrite) &&
               file.seek(at) && file.write(bytes) == bytes.size();
    };
    const QString opening = QStringLiteral("No Se Puede Abrir La Base De Datos: ");
    struct Case {
        const char* name;
        QString folder;
        std::function<bool()> make;
        QString notice;
        bool ownDisk = false; // a disk of its own, which takes the administrator to mount
    };
    const QString readOnly = folderOf("solo-lectura");
    const QString folderAsFile = folderOf("carpeta-archivo");
    const QString damaged = folderOf("dañada");
    const QString noDatabase = folderOf("otro-archivo");
    const QString nearlyFull = folderOf("casi-lleno");
    const std::vector<Case> cases{
        {"a read-only disk", readOnly,
         [&] {
             return mounted(readOnly) && firstStartInEnglish(readOnly) &&
                    QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-o"), QStringLiteral("remount,ro"),
                                       readOnly}) == 0;
         },
         QStringLiteral("The Database Cannot Be Opened: The Folder %1 Cannot Be Written: The "
                        "Disk Is Read-only")
             .arg(QDir::toNativeSeparators(readOnly)),
         true},
        {"a file where the database's folder should be", folderAsFile,
         [&] { return write(QFileInfo(databaseOf(folderAsFile)).path(), {}, 0); },
         opening + QStringLiteral("No Se Puede Crear La Carpeta ") +
             QDir::toNativeSeparators(QFileInfo(databaseOf(folderAsFile)).path()) +
             QStringLiteral(": Una Parte De La Ruta No Es Una Carpeta")},
        {"a damaged database file", damaged,
         // The schema's page overwritten.
         [&] {
             return QDir().mkpath(damaged) && firstStartInEnglish(damaged) &&
                    write(databaseOf(damaged), QByteArray(4000, 'x'), 100);
         },
         opening + QString::fromUtf8("El Archivo De La Base De Datos Está Dañado\n") +
             QDir::toNativeSeparators(databaseOf(damaged))},
        {"a file that is no database", noDatabase,
         [&] { return write(databaseOf(noDatabase), QByteArray(4096, 'x'), 0); },
         opening + QStringLiteral("El Archivo No Es Una Base De Datos\n") +
             QDir::toNativeSeparators(databaseOf(noDatabase))},
        {"room for the lock's line, not for the database's journal", nearlyFull,
         [&] {
             // One page of the disk left: the lock's line takes it.
             return mounted(nearlyFull) && firstStartInEnglish(nearlyFull) &&
                    testing_support::SmallDisk::fillUp(nearlyFull + QStringLiteral("relleno"), 1);
         },
         QStringLiteral("The Database Cannot Be Opened: The Disk Of The Database Is Full\n") +
             QDir::toNativeSeparators(databaseOf(nearlyFull)),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool made = c.make();
        if (!made && c.ownDisk)
            continue;
        ASSERT_TRUE(made);
        basePathTo(c.folder);
        EXPECT_EQ(refusedStart(), QStringList{c.notice});
    }
}

TEST_F(DatabaseFile, EscapeOnTheSplashDoesNotEndTheProgram)
{
    FormIni splash;
    ASSERT_TRUE(splash.load());
    splash.show();
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(splash.result(), 0);
    EXPECT_TRUE(splash.Tiempo->isActive()) << "the second runs on";
    splash.Tiempo->stop();
    splash.hide();
}

TEST_F(DatabaseFile, TheProgramsOwnSecondConnectionIsNoOtherProgramButOneBeforeOrAfterItIs)
{
    struct Case {
        const char* name;
        bool before, after; // another tool writes then
    };
    const std::vector<Case> cases{
        {"the program's own writes alone", false, false},
        {"another tool before them", true, false},
        {"another tool after them", false, true},
    };
    const auto anotherTool = [this] {
        testing_support::AnotherTool other(file);
        EXPECT_TRUE(other.run("INSERT INTO Claves (Id) VALUES ('otro')"));
    };
    const QString rebuilt = QString::fromUtf8("Índices de la base de datos reconstruidos");
    ASSERT_TRUE(start());
    exitProgram();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(start());
        ASSERT_EQ(mod().Nota_Inicio, "");
        if (c.before)
            anotherTool();
        {
            // As the merge of a received file writes: on a connection of its own, which tells
            // the span when it is open and when it has committed.
            QSqlDatabase own = platform::Database::openConnection(file, QStringLiteral("propia"));
            platform::Database::OwnWrites span;
            span.writerOpened(platform::Database::handleOf(own));
            ASSERT_TRUE(execSql(own, "INSERT INTO Claves (Id) VALUES ('propia')"));
            span.writerCommitted(platform::Database::handleOf(own));
            own.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("propia"));
        if (c.after)
            anotherTool();
        exitProgram();
        ASSERT_TRUE(start());
        EXPECT_EQ(mod().Nota_Inicio, c.before || c.after ? rebuilt : QString());
        ASSERT_TRUE(execSql("DELETE FROM Claves"));
        exitProgram();
    }
}

TEST_F(DatabaseFile, TheSplashShowsTheWholeReindexTextAndAMovingBarInEveryLanguage)
{
    const QString key =
        QString::fromUtf8("Reconstruyendo los índices de la base de datos: %1 de %2 tablas");
    // The settings' language as it was, put back at the end: the tests after this one
    // share the file.
    ASSERT_TRUE(start());
    const QVariant before = scalar("SELECT idioma FROM parametro").value_or(QVariant());
    exitProgram();
    for (const char* language : {"Español", "Ingles", "Portugues"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(start());
        ASSERT_TRUE(execSql("UPDATE parametro SET idioma = ?", {QString::fromUtf8(language)}));
        ASSERT_EQ(scalar("SELECT count(*) FROM parametro")->toInt(), 1);
        const QString tables =
            scalar("SELECT count(DISTINCT tbl_name) FROM sqlite_schema WHERE type = 'index'")
                ->toString();
        exitProgram();
        {
            testing_support::AnotherTool other(file);
            ASSERT_TRUE(other.run("INSERT INTO Claves (Id) VALUES ('otro')"));
        }

        // Looked at when the re-index first lets the splash paint.
        FormIni splash;
        QString text;
        bool barShown = false, whole = false;
        QTimer::singleShot(0, [&] {
            text = splash.Cargando->text();
            barShown = splash.Avance->isVisible();
            const QRect room = splash.Cargando->contentsRect();
            const QRect needed = splash.Cargando->fontMetrics().boundingRect(
                room, Qt::AlignCenter | Qt::TextWordWrap, text);
            whole = room.contains(needed);
            if (const QByteArray where = qgetenv("VELMAROK_SPLASH_GRAB"); !where.isEmpty())
                splash.grab().save(QString::fromLocal8Bit(where) + language + ".png");
        });
        ASSERT_TRUE(splash.load());
        EXPECT_EQ(text, Rut_Traducir_Con(key, {"0", tables}));
        EXPECT_TRUE(barShown);
        EXPECT_TRUE(whole) << text.toStdString();
        EXPECT_FALSE(splash.Avance->isVisible()) << "gone once the indexes are rebuilt";
        splash.Tiempo->stop();
        exitProgram();
    }
    ASSERT_TRUE(start());
    EXPECT_TRUE(execSql("UPDATE parametro SET idioma = ?", {before}));
}

// A system shutdown sends SIGTERM (a closed session SIGHUP) to the program it finds open:
// the program, signed in, then closes its database as its own end does, so that the next
// start finds the file as the program left it and rebuilds nothing.
TEST_F(DatabaseFile, TheProgramEndedByTheSystemWhileSignedInLeavesItsFileAsLeft)
{
    const QString password = QStringLiteral("clave1");
    ASSERT_TRUE(start());
    {
        ASSERT_GE(sodium_init(), 0);
        const QByteArray clear = password.toUtf8();
        char hash[crypto_pwhash_STRBYTES];
        ASSERT_EQ(crypto_pwhash_str(hash, clear.constData(), clear.size(),
                                    crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN),
                  0);
        ASSERT_TRUE(execSql("UPDATE usuario SET \"Contraseña\" = ? WHERE Id_Usuario = "
                            "'ADMINISTRADOR'",
                            {QString::fromLatin1(hash)}));
    }
    exitProgram();
    const auto signedIn = [this] {
        testing_support::AnotherTool reader(file);
        sqlite3_stmt* s = nullptr;
        int rows = 0;
        if (sqlite3_prepare_v2(reader.db,
                               "SELECT count(*) FROM Visor WHERE Nombre = 'Ingresa al sistema'", -1,
                               &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            rows = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return rows;
    };

    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        QProcess program;
        testing_support::VncScreen screen;
        ASSERT_TRUE(startOnScreen(program, screen));

        // The splash takes no key; the sign-in window, once shown, shows what is typed into
        // its user box. A probe typed until the screen shows it, then taken away.
        std::vector<std::uint32_t> before;
        std::vector<std::uint32_t> after;
        QElapsedTimer clock;
        clock.start();
        for (bool shown = false; !shown;) {
            ASSERT_LT(clock.elapsed(), 60'000) << "the sign-in window never took a key";
            ASSERT_TRUE(screen.grab(before));
            ASSERT_TRUE(screen.type(QStringLiteral("WWW")));
            QThread::msleep(300);
            ASSERT_TRUE(screen.grab(after));
            size_t changed = 0;
            for (size_t i = 0; i < before.size(); ++i)
                changed += before[i] != after[i];
            // More than the blinking caret changes.
            shown = changed > 60;
        }
        ASSERT_TRUE(screen.press(testing_support::VncScreen::kEnd));
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(screen.press(testing_support::VncScreen::kBackSpace));
        ASSERT_TRUE(screen.type(QStringLiteral("ADMINISTRADOR")));
        ASSERT_TRUE(screen.press(testing_support::VncScreen::kReturn));
        ASSERT_TRUE(screen.type(password));
        ASSERT_TRUE(screen.press(testing_support::VncScreen::kReturn));
        const int signIns = signedIn();
        clock.restart();
        while (signedIn() == signIns) {
            ASSERT_LT(clock.elapsed(), 60'000) << "not signed in";
            QThread::msleep(100);
        }

        ASSERT_EQ(::kill(pid_t(program.processId()), signal), 0);
        ASSERT_TRUE(program.waitForFinished(60'000));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit) << "ended by the signal";
        EXPECT_EQ(QFileInfo(mod().Ruta_Base + QStringLiteral("velmarok.lock")).size(), 0)
            << "the lock let go: no owner named";
        ASSERT_TRUE(start());
        EXPECT_EQ(mod().Nota_Inicio, "");
        exitProgram();
    }
}

// Inside a write the signal leaves everything as it is (the program then ends at once, the
// write undone); outside one the database is closed with its file's stamp.
TEST_F(DatabaseFile, ATerminationSignalClosesTheDatabaseOnlyOutsideAWrite)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(execSql("INSERT INTO Claves (Id) VALUES ('a')"));
    {
        platform::Transaction write;
        ASSERT_TRUE(execSql("INSERT INTO Claves (Id) VALUES ('b')"));
        EXPECT_TRUE(platform::writeUnderWay());
        EXPECT_FALSE(closeOnTerminationSignal());
        EXPECT_TRUE(platform::Database::isOpen());
    }
    EXPECT_FALSE(platform::writeUnderWay());
    EXPECT_TRUE(closeOnTerminationSignal());
    EXPECT_FALSE(platform::Database::isOpen());
    ASSERT_TRUE(start());
    EXPECT_EQ(mod().Nota_Inicio, "");
    EXPECT_EQ(scalar("SELECT group_concat(Id) FROM Claves")->toString(), "a");
}
