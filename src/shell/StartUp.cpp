#include "shell/StartUp.h"

#include "platform/Files.h"
#include "platform/db/Sql.h"
#include "platform/text/Messages.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"
#include "shell/Personalisation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <unistd.h>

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

const QString kLanguageQuery = QStringLiteral("SELECT idioma FROM parametro");
constexpr int kLanguageWaitMs = 1000;
constexpr int kUnwrittenLockSeconds = 10;

std::optional<QString> languageOf(const std::optional<QVariant>& idioma)
{
    if (!idioma)
        return std::nullopt;
    // A name that is not one of the listed languages counts as Spanish, as Null does.
    return listedLanguage(idioma->toString()).value_or(QString::fromUtf8("Español"));
}

// Why no lock could be made at `lock` in `folder`, worded for the user: the system's reason
// why no file can be made in the folder, or else what stands in the lock's place.
QString whyNoLock(const QString& folder, const QString& lock)
{
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("velmarok.probe.XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0)
        return platform::messageFilled(
            QStringLiteral("no se puede escribir en la carpeta %1: %2"),
            {QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(errno))});
    ::close(fd);
    ::unlink(probe.constData());
    return platform::messageFilled(
        QStringLiteral("no se puede crear el archivo %1: %2"),
        {QDir::toNativeSeparators(lock),
         QString::fromLocal8Bit(std::strerror(QFileInfo(lock).isDir() ? EISDIR : EEXIST))});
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
    return languageOf(platform::scalar(kLanguageQuery));
}

std::optional<QString> languageOfSettingsIn(const QString& file)
{
    sqlite3* db = nullptr;
    std::optional<QVariant> value;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        // The running copy may be writing at that moment.
        sqlite3_busy_timeout(db, kLanguageWaitMs);
        sqlite3_stmt* s = nullptr;
        const QByteArray sql = kLanguageQuery.toUtf8();
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            value = sqlite3_column_type(s, 0) == SQLITE_NULL
                        ? QVariant()
                        : QVariant(QString::fromUtf8(
                              reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                              sqlite3_column_bytes(s, 0)));
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return languageOf(value);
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

SecondCopyLock lockAgainstSecondCopy(QString* why)
{
    auto& lock = runningLock();
    if (lock && lock->isLocked())
        return SecondCopyLock::Held;
    const QString path = mod().Ruta_Base + QStringLiteral("velmarok.lock");
    lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0); // a lock left by a crashed copy is taken over
    if (lock->tryLock(0))
        return SecondCopyLock::Held;
    // A lock whose copy is gone has been taken over above: one that stays, with the
    // process that wrote it, is a running copy's.
    qint64 pid = 0;
    QString host, application;
    if (lock->error() == QLockFile::LockFailedError) {
        if (lock->getLockInfo(&pid, &host, &application))
            return SecondCopyLock::HeldByAnotherCopy;
        // A lock without its owner's line is one a copy made and never wrote: a power cut
        // can leave it empty. A copy writes that line as it makes the file, so one that has
        // gone without it for a while is nobody's, and taken over rather than left to
        // refuse every start.
        const QFileInfo made(path);
        if (made.isFile() &&
            made.lastModified().secsTo(QDateTime::currentDateTime()) > kUnwrittenLockSeconds &&
            lock->removeStaleLockFile() && lock->tryLock(0))
            return SecondCopyLock::Held;
    }
    if (why)
        *why = whyNoLock(mod().Ruta_Base, path);
    return SecondCopyLock::Impossible;
}

void releaseSecondCopyLock()
{
    runningLock().reset();
}

} // namespace shell
