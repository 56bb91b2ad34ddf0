// Every writer of a file the secretary asked for tells a disk's refusal in the program's words,
// in the desk's language: a full disk, a folder without permission, a read-only disk and a
// missing folder, never the library's or the system's English ("Zip generic error ZIP_ERRNO
// while creating the xlsx file"). The refused write leaves the file already there as it was and
// no part of the new one. A missing folder is a real one; the other causes are the disk's
// answer to the write (RefusingDisk), since making such a disk takes the administrator, who
// writes in every folder. A file the user protected from writing is refused by the writers that
// always refused it, and any name the system takes is written.
#include "credentials/CapturedPhoto.h"
#include "exchange/WebPublishing.h"
#include "maintenance/ReceiveDatabase.h"
#include "photofinish/FormCreArc.h"
#include "platform/Files.h"
#include "platform/db/Database.h"
#include "platform/report/Painter.h"
#include "reports/FormRep.h"
#include "reports/Register.h"
#include "shell/FormAten.h"
#include "shell/FormMenState.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "spreadsheets/EntriesWorkbook.h"
#include "support/RefusingDisk.h"
#include "support/ScriptedSeams.h"
#include "support/ShellState.h"
#include "support/TempDatabase.h"
#include "tournaments/Tournament.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace refused_writes {
namespace {

using testing_support::RefusingDisk;
using Step = RefusingDisk::Step;

// A disk's refusal as each language words it; the received copy lies beside the working
// database, whose disk it names when full.
struct Words {
    const char* language;
    const char* full;
    const char* databaseFull;
    const char* noPermission;
    const char* readOnly;
    const char* missing;
    const char* protectedFile;
    const char* tooLong;
};
const Words kWords[] = {
    {"Español", "el disco está lleno", "el disco de la base de datos está lleno",
     "no hay permiso para escribir en la carpeta", "el disco es de solo lectura",
     "la carpeta no existe", "el archivo está protegido contra escritura",
     "el nombre del archivo es demasiado largo"},
    {"Ingles", "the disk is full", "the disk of the database is full",
     "there is no permission to write in the folder", "the disk is read-only",
     "the folder does not exist", "the file is write-protected", "the file name is too long"},
    {"Portugues", "o disco está cheio", "o disco do banco de dados está cheio",
     "não há permissão para gravar na pasta", "o disco é somente leitura", "a pasta não existe",
     "o arquivo está protegido contra gravação", "o nome do arquivo é longo demais"},
};

enum class Cause { Full, NoPermission, ReadOnly, Missing, Protected };

// The permissions of the file `path`, as the system keeps them.
int modeOf(const QString& path)
{
    struct stat file {};
    return ::stat(QFile::encodeName(path).constData(), &file) == 0 ? int(file.st_mode & 07777) : -1;
}

struct Writer {
    const char* what;
    // The folder it writes in and the file it writes there.
    QString folder;
    QString file;
    // Writes the file `target` (the folder and file above, or, where the secretary names the
    // file, any other), and gives what the secretary is told (nothing when it was written).
    std::function<QString(const QString& target)> write;
    // The full disk it names: the working database's.
    bool besideTheDatabase = false;
    // It makes its folder when missing (then writes).
    bool makesItsFolder = false;
    // The file its notice names, when not the one it writes.
    QString named;
    // The secretary names the file it writes.
    bool namedBySecretary = false;
    // A file protected from writing is replaced, as it always was.
    bool replacesProtected = false;
};

class RefusedFileWrites : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::freshShellState(db.baseFolder());
        shell::FormMen().loaded = true;
        men.load();
        seams.answerApart = [this](QDialog& d) -> std::optional<int> {
            auto* box = dynamic_cast<shell::FormAten*>(&d);
            if (!box)
                return std::nullopt;
            messages << box->men();
            box->cmdCerMen->trigger();
            return box->result();
        };
    }

    // The notices told while `run` ran, the last of them.
    QString lastTold(const std::function<void()>& run)
    {
        messages.clear();
        run();
        return messages.value(messages.size() - 1);
    }

    std::vector<Writer> writers()
    {
        const QString base = db.baseFolder();
        const QString exports = base + QStringLiteral("fija");
        const QString database = QFileInfo(platform::Database::filePath()).absolutePath();
        return {
            {"the entries workbook (Crear .XLS de inscripciones)",
             exports,
             QStringLiteral("inscriptos_x_pruebas_aux.xlsx"),
             [this, exports](const QString&) {
                 // Its working copy lies in the fixed folder.
                 const QByteArray fixed = qgetenv("VELMAROK_ROOT");
                 qputenv("VELMAROK_ROOT", QFile::encodeName(exports + u'/'));
                 const auto back = qScopeGuard([&] { qputenv("VELMAROK_ROOT", fixed); });
                 return lastTold([] { spreadsheets::createEntriesWorkbook(aTournament()); });
             },
             false,
             false,
             {},
             false,
             true},
            {"a photo (Capturar Imagen de la Webcam)",
             base + platform::files::kAthletePhotos,
             QStringLiteral("123.jpg"),
             [](const QString&) {
                 QImage still(8, 8, QImage::Format_RGB32);
                 still.fill(Qt::gray);
                 return credentials::saveCapturedPhoto(QStringLiteral("123"), still)
                     .message.shown();
             },
             false,
             true,
             {}},
            {"a report's copy (Guardar como)",
             base + QStringLiteral("copias"),
             QStringLiteral("informe.RTF"),
             [this](const QString& target) {
                 return lastTold([&] {
                     seams.onNext<reports::FormRep>([&](reports::FormRep& w) {
                         w.setReportText(QStringLiteral("Informe\r\n"));
                         seams.fileAnswers = {target};
                         w.CmdGua->trigger();
                         w.reject();
                         return w.result();
                     });
                     reports::openReportWindow(4);
                 });
             },
             false,
             false,
             {},
             true},
            {"a report as PDF (Exportar PDF)",
             base + QStringLiteral("pdf"),
             QStringLiteral("resultado.pdf"),
             [](const QString& target) { return writtenPdf(target); },
             false,
             false,
             {},
             true},
            {"the web copy (Procesar)",
             base + QStringLiteral("web"),
             QStringLiteral("base_competencia.db"),
             [base](const QString&) {
                 const QString built = base + QStringLiteral("copia_web.db");
                 QFile file(built);
                 EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("SQLite format 3") > 0);
                 file.close();
                 const QString target = base + QStringLiteral("web/base_competencia.db");
                 QString error;
                 // As "Procesar" tells it under its notice.
                 return exchange::publishFile(built, target, &error)
                            ? QString()
                            : target + QStringLiteral(": ") + error;
             },
             false,
             false,
             {},
             false,
             true},
            {"the photo-finish event files (Crear archivos de eventos)",
             base + QStringLiteral("lynx"),
             QStringLiteral("Lynx.Evt"),
             [this, base](const QString&) {
                 shell::FormMen().Salida = base + QStringLiteral("lynx/");
                 // Its success is told too: it is never written here.
                 return lastTold([] { photofinish::Rut_CmdPPLEVTSCH(aTournament()); });
             },
             false,
             false,
             {}},
            {"the received copy (Recibir)", database,
             QFileInfo(platform::Database::filePath() + platform::files::kReceivedCopySuffix)
                 .fileName(),
             [this, base](const QString&) {
                 const QString sent = base + QStringLiteral("envio.db");
                 QFile file(sent);
                 EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write("SQLite format 3") > 0);
                 file.close();
                 seams.fileAnswers = {sent};
                 return lastTold(maintenance::receiveDatabase);
             },
             true, false, QStringLiteral("envio.db")},
        };
    }

    // The current tournament, with nothing in it.
    static tournaments::Tournament aTournament()
    {
        tournaments::Tournament t;
        t.exists = true;
        t.id_tor = QStringLiteral("T");
        return t;
    }

    // "Exportar PDF" of one page into `target`: what it tells when refused.
    static QString writtenPdf(const QString& target)
    {
        platform::report::PageRecord record;
        record.pages.resize(1);
        QString error;
        platform::report::writePdf(record, target, &error);
        return error;
    }

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
    shell::FormMenWindow men;
    QStringList messages;
};

} // namespace

TEST_F(RefusedFileWrites, EveryWriterTellsADisksRefusalInWordsAndLeavesTheFormerFile)
{
    // Each cause, the step of the write the disk refuses and the words that tell it; a missing
    // folder and a protected file (one its owner made read-only) are real ones.
    const struct {
        Cause cause;
        const char* name;
        Step step;
        int code;
        const char* Words::*reasonOf;
    } causes[] = {
        {Cause::Full, "a full disk", Step::Write, ENOSPC, &Words::full},
        {Cause::NoPermission, "a folder without permission", Step::Make, EACCES,
         &Words::noPermission},
        {Cause::ReadOnly, "a read-only disk", Step::Make, EROFS, &Words::readOnly},
        {Cause::Missing, "a missing folder", Step::Make, 0, &Words::missing},
        {Cause::Protected, "a file protected from writing", Step::Make, 0, &Words::protectedFile},
    };
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const Words& words : kWords) {
        SCOPED_TRACE(words.language);
        shell::mod().Idioma_Actual = QString::fromUtf8(words.language);
        for (const Writer& writer : writers()) {
            SCOPED_TRACE(writer.what);
            const QString& folder = writer.folder;
            const QString target = folder + u'/' + writer.file;
            for (const auto& [cause, name, step, code, reasonOf] : causes) {
                SCOPED_TRACE(name);
                const bool earlier = !writer.besideTheDatabase;
                if (cause == Cause::Protected && !earlier)
                    continue;
                ASSERT_TRUE(QDir().mkpath(folder));
                if (earlier) {
                    QFile former(target);
                    ASSERT_TRUE(former.open(QIODevice::WriteOnly) && former.write("former") == 6);
                }
                const auto writable = qScopeGuard([&target] {
                    QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner);
                });
                if (cause == Cause::Protected) {
                    ASSERT_TRUE(QFile::setPermissions(target, readOnly));
                }
                const auto listed = [&folder] {
                    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
                };
                const QStringList before = listed();
                QString told;
                if (cause == Cause::Missing) {
                    // The working database's folder is set aside while the copy is made.
                    const QString aside = folder + QStringLiteral("_aparte");
                    ASSERT_TRUE(writer.besideTheDatabase ? QDir().rename(folder, aside)
                                                         : QDir(folder).removeRecursively());
                    told = writer.write(target);
                    if (writer.besideTheDatabase) {
                        ASSERT_TRUE(QDir().rename(aside, folder));
                    }
                } else if (cause == Cause::Protected) {
                    told = writer.write(target);
                } else {
                    RefusingDisk disk(step, code);
                    told = writer.write(target);
                    // The writer's own file, or the part it writes first (".part").
                    EXPECT_TRUE(QDir::cleanPath(disk.refused().value(0))
                                    .startsWith(QDir::cleanPath(target)))
                        << disk.refused().join(u' ').toStdString();
                }

                if (cause == Cause::Missing && writer.makesItsFolder) {
                    EXPECT_EQ(told, QString()) << "made and written";
                    EXPECT_TRUE(QFile::exists(target));
                    continue;
                }
                if (cause == Cause::Protected && writer.replacesProtected) {
                    EXPECT_EQ(told, QString()) << "replaced, as it always was";
                    QFile replaced(target);
                    ASSERT_TRUE(replaced.open(QIODevice::ReadOnly));
                    EXPECT_NE(replaced.readAll(), "former");
                    EXPECT_EQ(listed(), before) << "no part of the new file";
                    continue;
                }
                const char* reason = cause == Cause::Full && writer.besideTheDatabase
                                         ? words.databaseFull
                                         : words.*reasonOf;
                // Each message cases its words as it shows them.
                EXPECT_TRUE(told.endsWith(QString::fromUtf8(reason), Qt::CaseInsensitive))
                    << told.toStdString();
                EXPECT_TRUE(told.contains(writer.named.isEmpty() ? writer.file : writer.named))
                    << told.toStdString();
                if (cause == Cause::Missing && !writer.besideTheDatabase) {
                    EXPECT_FALSE(QDir(folder).exists());
                    continue;
                }
                QFile left(target);
                if (earlier) {
                    ASSERT_TRUE(left.open(QIODevice::ReadOnly));
                    EXPECT_EQ(left.readAll(), "former");
                    if (cause == Cause::Protected) {
                        EXPECT_EQ(modeOf(target), 0444) << "still protected";
                    }
                } else {
                    EXPECT_FALSE(left.exists());
                }
                EXPECT_EQ(listed(), before) << "no part of the new file";
            }
        }
    }
}

// A name the secretary chooses is written whenever the system takes it: up to 255 bytes here,
// the file written beside it under a shorter name where its own with a few letters more would
// not fit, in letters of one, two and four bytes (the last one two UTF-16 units); a name one
// byte longer is told in the program's words, naming it.
TEST_F(RefusedFileWrites, EveryNameTheSystemTakesIsWrittenAndALongerOneToldInWords)
{
    const QString extension = QStringLiteral(".RTF");
    // `bytes` bytes in all: `letter` as often as it fits after `head` one-byte letters, the
    // rest one-byte letters again, then the extension.
    const auto nameOf = [&extension](int bytes, const QString& letter, int head = 0) {
        QString name(head, u'a');
        const int letterBytes = int(letter.toUtf8().size());
        const int stem = bytes - int(extension.size());
        while (int(name.toUtf8().size()) + letterBytes <= stem)
            name += letter;
        while (int(name.toUtf8().size()) < stem)
            name += u'b';
        return name + extension;
    };
    const struct {
        const char* what;
        QString name;
    } written[] = {
        {"248 bytes", nameOf(248, QStringLiteral("a"))},
        {"255 bytes", nameOf(255, QStringLiteral("a"))},
        {"255 bytes of two-byte letters", nameOf(255, QString::fromUtf8("ñ"))},
        {"255 bytes ending in a four-byte letter", nameOf(255, QString::fromUtf8("😀"), 247)},
    };
    const QString tooLong = nameOf(256, QStringLiteral("a"));
    ASSERT_EQ(tooLong.toUtf8().size(), 256);
    QStringList tried;
    for (const Writer& writer : writers()) {
        if (!writer.namedBySecretary)
            continue;
        SCOPED_TRACE(writer.what);
        tried << QString::fromUtf8(writer.what);
        const QString& folder = writer.folder;
        for (const auto& [what, name] : written) {
            SCOPED_TRACE(what);
            ASSERT_EQ(name.toUtf8().size(), QByteArray(what).startsWith("248") ? 248 : 255);
            ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
            const QString target = folder + u'/' + name;
            QFile former(target);
            ASSERT_TRUE(former.open(QIODevice::WriteOnly) && former.write("former") == 6);
            former.close();
            EXPECT_EQ(writer.write(target), QString());
            ASSERT_TRUE(former.open(QIODevice::ReadOnly));
            EXPECT_NE(former.readAll(), "former");
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{name})
                << "no part of the new file";
        }
        for (const Words& words : kWords) {
            SCOPED_TRACE(words.language);
            shell::mod().Idioma_Actual = QString::fromUtf8(words.language);
            const QString told = writer.write(folder + u'/' + tooLong);
            EXPECT_TRUE(told.endsWith(QString::fromUtf8(words.tooLong), Qt::CaseInsensitive))
                << told.toStdString();
            EXPECT_TRUE(told.contains(tooLong)) << told.toStdString();
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        }
    }
    EXPECT_EQ(tried.size(), 2) << "Guardar como and Exportar PDF";
}

// A file the user may not write (another user's, or the user's own made read-only) in a folder
// the user may write is refused as the user's own read-only one is: "Exportar PDF" with an
// ordinary user's rights. One the user may write, the user's or another's, is replaced.
TEST_F(RefusedFileWrites, AFileTheUserMayNotWriteIsRefusedInAFolderTheUserMayWrite)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "another user's file takes the administrator to make";
    constexpr uid_t kUser = 65534;
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("compartida"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString target = folder + QStringLiteral("/resultado.pdf");
    const struct {
        const char* what;
        uid_t owner;
        int mode;
        bool refused;
    } cases[] = {
        {"the user's own file", kUser, 0644, false},
        {"the user's own file made read-only", kUser, 0444, true},
        {"another user's file", 0, 0644, true},
        {"another user's file that anyone may write", 0, 0666, false},
    };
    for (const auto& [what, owner, mode, refused] : cases) {
        SCOPED_TRACE(what);
        QFile::remove(target);
        QFile former(target);
        ASSERT_TRUE(former.open(QIODevice::WriteOnly) && former.write("former") == 6);
        former.close();
        const QByteArray path = QFile::encodeName(target);
        ASSERT_EQ(::chown(path.constData(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.constData(), mode_t(mode)), 0);
        QString told;
        {
            setfsuid(kUser);
            setfsgid(kUser);
            const auto back = qScopeGuard([] {
                setfsuid(0);
                setfsgid(0);
            });
            told = writtenPdf(target);
        }
        ASSERT_TRUE(former.open(QIODevice::ReadOnly));
        const QByteArray left = former.readAll();
        former.close();
        if (refused) {
            EXPECT_TRUE(
                told.endsWith(QString::fromUtf8("el archivo está protegido contra escritura"),
                              Qt::CaseInsensitive))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QStringLiteral("resultado.pdf"))) << told.toStdString();
            EXPECT_EQ(left, "former");
            EXPECT_EQ(modeOf(target), mode);
        } else {
            EXPECT_EQ(told, QString());
            EXPECT_TRUE(left.startsWith("%PDF")) << left.left(16).toStdString();
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("resultado.pdf")});
    }
}

} // namespace refused_writes
