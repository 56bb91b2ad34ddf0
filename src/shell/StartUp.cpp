#include "shell/StartUp.h"

#include "platform/Files.h"
#include "platform/db/Sql.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"
#include "shell/Personalisation.h"

#include <QFileInfo>
#include <QLockFile>
#include <memory>

namespace shell {
namespace {

std::function<void()>& loginOpener()
{
    static std::function<void()> opener;
    return opener;
}

std::unique_ptr<QLockFile>& runningLock()
{
    static std::unique_ptr<QLockFile> lock;
    return lock;
}

} // namespace

void Rut_Car_Base_Path()
{
    const QString fixed = platform::fixedFolder();
    QString base = fixed;
    const QString file = fixed + platform::files::kBasePath;
    if (QFileInfo::exists(file)) {
        if (const auto line = platform::readFirstLine(file)) {
            QString folder = *line;
            while (!folder.isEmpty() && folder.back().isSpace())
                folder.chop(1);
            if (!folder.isEmpty()) {
                if (!folder.endsWith(u'/') && !folder.endsWith(u'\\'))
                    folder += u'/';
                base = folder;
            }
        }
    }
    mod().Ruta_Base = base;
}

std::optional<QString> languageOfSettings()
{
    const auto value = platform::scalar(QStringLiteral("SELECT idioma FROM parametro"));
    if (!value)
        return std::nullopt;
    // A name that is not one of the listed languages counts as Spanish, as Null does.
    return listedLanguage(value->toString()).value_or(QString::fromUtf8("Español"));
}

void setLoginWindow(std::function<void()> openLogin)
{
    loginOpener() = std::move(openLogin);
}

void openLoginWindow()
{
    if (loginOpener())
        loginOpener()();
}

bool lockAgainstSecondCopy()
{
    auto& lock = runningLock();
    if (lock && lock->isLocked())
        return true;
    lock = std::make_unique<QLockFile>(mod().Ruta_Base + QStringLiteral("velmarok.lock"));
    lock->setStaleLockTime(0); // a lock left by a crashed copy is taken over
    return lock->tryLock(0);
}

void releaseSecondCopyLock()
{
    runningLock().reset();
}

} // namespace shell
