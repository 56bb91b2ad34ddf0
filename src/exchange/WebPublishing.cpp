#include "exchange/WebPublishing.h"

#include "exchange/ReducedCopy.h"
#include "exchange/WebCopy.h"
#include "maintenance/FolderChoice.h"
#include "maintenance/TournamentWebState.h"
#include "platform/Files.h"
#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"
#include "shell/FormAten.h"
#include "shell/FormMenWindow.h"
#include "shell/ModuleState.h"
#include "tournaments/CurrentTournament.h"
#include "tournaments/FormTor.h"

#include <QFile>
#include <filesystem>

namespace exchange {

bool publishFile(const QString& file, const QString& target, QString* error)
{
    if (const auto refused = refusedTarget(target)) {
        if (error)
            *error = *refused;
        return false;
    }
    const QString part = target + platform::files::kPartialCopySuffix;
    QFile::remove(part);
    // The copy and its renaming tell the system's reason in the program's words.
    const auto failed = [&](const QString& why) {
        if (error)
            *error = why;
        QFile::remove(part);
        return false;
    };
    bool reading = false;
    if (const int code =
            platform::copyFileWhole(file, part, &reading, platform::WholeFile::Written::InPlace))
        return failed(reading ? platform::fileFault(code) : platform::writeFault(code));
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(part).toStdString(),
                            QFile::encodeName(target).toStdString(), failure);
    if (failure)
        return failed(platform::writeFault(failure.value()));
    return true;
}

void baseRes_Click()
{
    const tournaments::Tournament current = tournaments::currentTournament();
    if (!current.exists)
        return;
    const CopyOutcome built =
        buildWebCopy(WebScope::Tournament, current.id_tor, shell::setStatusLine);
    if (!built.ok) {
        shell::notice(QStringLiteral("No se pudo crear la base de datos para la web"), built.error);
        return;
    }
    if (built.compactionFailure)
        showCompactionFailure(*built.compactionFailure);
    QString& folder = maintenance::tournamentWebState().Ruta_Sel;
    maintenance::Rut_Sel_Dir(folder, &tournaments::formTor());
    // No folder chosen yet, and none now: nothing to copy into.
    if (folder.isEmpty())
        return;
    const QString target = folder + kPublishedWebCopy;
    QString error;
    if (!publishFile(shell::dataFile(platform::files::kWebCopy), target, &error)) {
        if (refusedTarget(target))
            shell::notice(refusedTargetNotice(), target);
        else
            shell::notice(QStringLiteral("No se pudo copiar la base de datos"),
                          target + QStringLiteral(": ") + error);
    }
}

} // namespace exchange
