#include "maintenance/DownloadFiles.h"

#include "maintenance/FolderChoice.h"
#include "maintenance/TournamentWebState.h"
#include "maintenance/TransferStatus.h"
#include "maintenance/UploadNames.h"
#include "platform/Files.h"
#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"
#include "platform/seams/Seams.h"
#include "platform/ui/TypingLimit.h"
#include "shell/FormAten.h"
#include "shell/ModuleState.h"
#include "shell/Translation.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <filesystem>

namespace maintenance {
namespace {

namespace fs = std::filesystem;
using platform::files::kResultsFiles;
using platform::files::kResultsFixedCopy;
using platform::files::kScheduleFiles;
using platform::files::kScheduleFixedCopy;

// Copies `from` over `to`, making `to`'s folder when missing; a failure is told, naming
// the copy and why in the program's words, and leaves the copy there before as it was.
bool copyReplacing(const QString& from, const QString& to)
{
    const auto told = [&to](const QString& why) {
        shell::notice(QStringLiteral("No se pudo copiar el archivo"),
                      to + QStringLiteral(": ") + why);
        return false;
    };
    if (const std::optional<QString> refused =
            platform::files::makeFolder(QFileInfo(to).absolutePath()))
        return told(*refused);
    // Picking the kept copy itself leaves it as it is.
    std::error_code failure;
    const fs::path source(QFile::encodeName(from).toStdString());
    const fs::path target(QFile::encodeName(to).toStdString());
    if (fs::exists(target, failure) && fs::equivalent(source, target, failure))
        return true;
    bool reading = false;
    if (const int code = platform::copyFileWhole(from, to, &reading))
        return told(reading ? platform::fileFault(code) : platform::writeFault(code));
    return true;
}

// The pick shared by both buttons: the open dialog, the published name and the kept copy
// in `keptFolder`. The published name, or nothing after a notice. A name longer than
// `nameBox` takes typed is refused, as the box's column takes names.
std::optional<QString> pickAndKeep(tournaments::FormTor& window, const QString& keptFolder,
                                   const QLineEdit& nameBox)
{
    const QString picked = platform::seams::fileDialogs().openFile(
        &window, shell::Rut_Traducir_Texto(QStringLiteral("ELIJA EL ARCHIVO QUE DESEA VINCULAR")),
        QDir::homePath(), shell::Rut_Traducir_Texto(QStringLiteral("Todos los archivos (*)")));
    if (picked.isEmpty() || !QFileInfo(picked).isFile()) {
        shell::notice(QStringLiteral("NO SE HA ENCONTRADO EL ARCHIVO"));
        return std::nullopt;
    }
    const QString country = window.text[3]->text();
    const QString place = window.text[2]->text();
    const std::optional<QString> name = publishedFileName(country, place, picked);
    if (!name) {
        shell::notice(QString::fromUtf8("El país y las siglas del lugar del torneo no sirven "
                                        "como nombre de archivo"),
                      country + u'_' + place);
        return std::nullopt;
    }
    if (name->size() > platform::typingLimit(nameBox)) {
        shell::notice(QStringLiteral("El nombre del archivo a publicar es demasiado largo"), *name);
        return std::nullopt;
    }
    TournamentWebState& state = tournamentWebState();
    state.Ruta_Arc = picked;
    state.Ext_Arc = fileExtension(picked);
    state.Ruta_Copia = shell::dataFile(keptFolder + u'/' + *name);
    if (!copyReplacing(state.Ruta_Arc, state.Ruta_Copia))
        return std::nullopt;
    return name;
}

void uploadFixedCopy(const QString& fixedName, QLineEdit* nameBox,
                     std::optional<QStringList> (*remotePath)(const QString&))
{
    const QString name = nameBox->text().trimmed();
    const std::optional<QStringList> remote = remotePath(name);
    if (!remote) {
        shell::notice(QStringLiteral("NO SE HA ENCONTRADO EL ARCHIVO"), name);
        return;
    }
    uploadToResultsServer(shell::dataFile(fixedName + tournamentWebState().Ext_Arc), *remote);
}

} // namespace

void CmdBusArch_Click()
{
    tournaments::FormTor& window = tournaments::formTor();
    const std::optional<QString> name = pickAndKeep(window, kResultsFiles, *window.text[12]);
    if (!name)
        return;
    window.text[12]->setText(*name);
    TournamentWebState& state = tournamentWebState();
    Rut_Sel_Dir(state.Ruta_Sel, &window);
    // Until a folder has been chosen in this opening of the window there is none to copy to.
    if (!state.Ruta_Sel.isEmpty() && !copyReplacing(state.Ruta_Arc, state.Ruta_Sel + *name))
        return;
    copyReplacing(state.Ruta_Copia, shell::dataFile(kResultsFixedCopy + state.Ext_Arc));
}

void CmdBusArchHor_Click()
{
    tournaments::FormTor& window = tournaments::formTor();
    const std::optional<QString> name = pickAndKeep(window, kScheduleFiles, *window.text[13]);
    if (!name)
        return;
    const TournamentWebState& state = tournamentWebState();
    if (!copyReplacing(state.Ruta_Copia, shell::dataFile(kScheduleFixedCopy + state.Ext_Arc)))
        return;
    window.text[13]->setText(*name);
}

void Rut_FTP_Sub_Arc_Res()
{
    uploadFixedCopy(kResultsFixedCopy, tournaments::formTor().text[12], resultsFileUploadPath);
}

void Rut_FTP_Sub_Arc_Hor()
{
    uploadFixedCopy(kScheduleFixedCopy, tournaments::formTor().text[13], scheduleFileUploadPath);
}

} // namespace maintenance
