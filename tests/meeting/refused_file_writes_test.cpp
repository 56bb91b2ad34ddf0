// Every writer of a file the secretary asked for tells a disk's refusal in the program's words,
// in the desk's language: a full disk, a folder without permission, a read-only disk and a
// missing folder, never the library's or the system's English ("Zip generic error ZIP_ERRNO
// while creating the xlsx file"). The refused write leaves the file already there as it was and
// no part of the new one. A missing folder is a real one; the other causes are the disk's
// answer to the write (RefusingDisk), since making such a disk takes the administrator, who
// writes in every folder.
#include "credentials/CapturedPhoto.h"
#include "exchange/WebPublishing.h"
#include "maintenance/ReceiveDatabase.h"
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
#include <cerrno>
#include <functional>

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
};
const Words kWords[] = {
    {"Español", "el disco está lleno", "el disco de la base de datos está lleno",
     "no hay permiso para escribir en la carpeta", "el disco es de solo lectura",
     "la carpeta no existe"},
    {"Ingles", "the disk is full", "the disk of the database is full",
     "there is no permission to write in the folder", "the disk is read-only",
     "the folder does not exist"},
    {"Portugues", "o disco está cheio", "o disco do banco de dados está cheio",
     "não há permissão para gravar na pasta", "o disco é somente leitura", "a pasta não existe"},
};

enum class Cause { Full, NoPermission, ReadOnly, Missing };

struct Writer {
    const char* what;
    // The folder it writes in and the file it writes there.
    QString folder;
    QString file;
    // Writes, and gives what the secretary is told (nothing when it was written).
    std::function<QString()> write;
    // The full disk it names: the working database's.
    bool besideTheDatabase = false;
    // It makes its folder when missing (then writes).
    bool makesItsFolder = false;
    // The file its notice names, when not the one it writes.
    QString named;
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
             [this, exports] {
                 // Its working copy lies in the fixed folder.
                 const QByteArray fixed = qgetenv("VELMAROK_ROOT");
                 qputenv("VELMAROK_ROOT", QFile::encodeName(exports + u'/'));
                 const auto back = qScopeGuard([&] { qputenv("VELMAROK_ROOT", fixed); });
                 tournaments::Tournament t;
                 t.exists = true;
                 t.id_tor = QStringLiteral("T");
                 return lastTold([&] { spreadsheets::createEntriesWorkbook(t); });
             },
             false,
             false,
             {}},
            {"a photo (Capturar Imagen de la Webcam)",
             base + platform::files::kAthletePhotos,
             QStringLiteral("123.jpg"),
             [] {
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
             [this, base] {
                 return lastTold([&] {
                     seams.onNext<reports::FormRep>([&](reports::FormRep& w) {
                         w.setReportText(QStringLiteral("Informe\r\n"));
                         seams.fileAnswers = {base + QStringLiteral("copias/informe.RTF")};
                         w.CmdGua->trigger();
                         w.reject();
                         return w.result();
                     });
                     reports::openReportWindow(4);
                 });
             },
             false,
             false,
             {}},
            {"a report as PDF (Exportar PDF)",
             base + QStringLiteral("pdf"),
             QStringLiteral("resultado.pdf"),
             [base] {
                 platform::report::PageRecord record;
                 record.pages.resize(1);
                 QString error;
                 platform::report::writePdf(record, base + QStringLiteral("pdf/resultado.pdf"),
                                            &error);
                 return error;
             },
             false,
             false,
             {}},
            {"the web copy (Procesar)",
             base + QStringLiteral("web"),
             QStringLiteral("base_competencia.db"),
             [base] {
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
             {}},
            {"the received copy (Recibir)", database,
             QFileInfo(platform::Database::filePath() + platform::files::kReceivedCopySuffix)
                 .fileName(),
             [this, base] {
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

    testing_support::TempDatabase db;
    testing_support::ScriptedSeams seams;
    shell::FormMenWindow men;
    QStringList messages;
};

} // namespace

TEST_F(RefusedFileWrites, EveryWriterTellsADisksRefusalInWordsAndLeavesTheFormerFile)
{
    // Each cause, the step of the write the disk refuses and the words that tell it; a missing
    // folder is a real one.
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
    };
    for (const Words& words : kWords) {
        SCOPED_TRACE(words.language);
        shell::mod().Idioma_Actual = QString::fromUtf8(words.language);
        for (const Writer& writer : writers()) {
            SCOPED_TRACE(writer.what);
            const QString& folder = writer.folder;
            const QString target = folder + u'/' + writer.file;
            for (const auto& [cause, name, step, code, reasonOf] : causes) {
                SCOPED_TRACE(name);
                ASSERT_TRUE(QDir().mkpath(folder));
                const bool earlier = !writer.besideTheDatabase;
                if (earlier) {
                    QFile former(target);
                    ASSERT_TRUE(former.open(QIODevice::WriteOnly) && former.write("former") == 6);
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
                    told = writer.write();
                    if (writer.besideTheDatabase) {
                        ASSERT_TRUE(QDir().rename(aside, folder));
                    }
                } else {
                    RefusingDisk disk(step, code);
                    told = writer.write();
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
                } else {
                    EXPECT_FALSE(left.exists());
                }
                EXPECT_EQ(listed(), before) << "no part of the new file";
            }
        }
    }
}

} // namespace refused_writes
