/*
 * Reads the results site's FTP account and web address from the settings file, and narrows that
 * file to its owner when it holds the password. Reading the account runs the permission check
 * first; storing a password narrows the permissions on both sides of the write. No values are kept
 * here between calls, so what callers get is whatever shell::setting returns at that moment.
 */
#include "maintenance/ResultsServer.h"

#include "platform/Files.h"
#include "shell/FormAten.h"
#include "shell/ModuleState.h"
#include "shell/Settings.h"

#include <QFile>
#include <QSettings>

namespace maintenance {
namespace {

const QString kHost = QStringLiteral("ftp/host");
const QString kPort = QStringLiteral("ftp/puerto");
const QString kUser = QStringLiteral("ftp/usuario");
const QString kPassword = QStringLiteral("ftp/clave");
const QString kAllowUnencrypted = QStringLiteral("ftp/permitir_sin_cifrar");
const QString kCaFile = QStringLiteral("ftp/certificados");
const QString kWebSite = QStringLiteral("sitio_web/url");

constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

QString settingsFile()
{
    return shell::dataFile(platform::files::kSettings);
}

// A file that does not exist yet is created empty with owner-only permissions, since permissions
// cannot be set on a missing file and a later write would create it with the system's defaults. An
// existing file keeps its content.
void restrictToOwner(const QString& file)
{
    if (!QFile::exists(file)) {
        QFile created(file);
        created.open(QIODevice::WriteOnly, kOwnerOnly);
    }
    QFile::setPermissions(file, kOwnerOnly);
}

} // namespace

platform::FtpAccount resultsServerAccount()
{
    protectStoredPassword();
    platform::FtpAccount account;
    account.host = shell::setting(kHost).toString().trimmed();
    account.port = shell::setting(kPort, 21).toInt();
    // User and password are handed on exactly as stored, because a blank at either end could
    // belong to them; host and certificate path are trimmed.
    account.user = shell::setting(kUser).toString();
    account.password = shell::setting(kPassword).toString();
    account.allowUnencrypted = shell::setting(kAllowUnencrypted, false).toBool();
    account.caFile = shell::setting(kCaFile).toString().trimmed();
    return account;
}

bool resultsServerConfigured()
{
    // No account is built in: an installation that has not stored its own sends nothing.
    for (const QString& key : {kHost, kUser, kPassword})
        if (shell::setting(key).toString().trimmed().isEmpty())
            return false;
    return true;
}

void storeResultsServerPassword(const QString& password)
{
    const QString file = settingsFile();
    restrictToOwner(file);
    shell::setSetting(kPassword, password);
    restrictToOwner(file); // whatever way the settings were written back
}

void protectStoredPassword()
{
    const QString file = settingsFile();
    // Any group or other bit counts, not just reading: 0644 and 0620 go on to the search for a
    // password, while 0600 returns without opening the file.
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    if (!(QFile::permissions(file) & others))
        return;
    if (QSettings(file, QSettings::IniFormat).contains(kPassword))
        QFile::setPermissions(file, kOwnerOnly);
}

QUrl unpackingPage()
{
    QString base = shell::setting(kWebSite).toString().trimmed();
    if (base.isEmpty())
        return {};
    // Resolving a relative address replaces whatever follows the last slash: "/club" would give
    // "/php_zip/descomprimir.php", "/club/" gives "/club/php_zip/descomprimir.php".
    if (!base.endsWith(u'/'))
        base += u'/';
    const QUrl site(base);
    // An address typed without its scheme parses as a relative path with an empty scheme, so it
    // ends here too.
    if (!site.isValid() ||
        (site.scheme() != QLatin1String("https") && site.scheme() != QLatin1String("http")))
        return {};
    return site.resolved(QUrl(QStringLiteral("php_zip/descomprimir.php")));
}

void noticeNotConfigured(SiteSetting setting)
{
    const bool ftp = setting == SiteSetting::FtpHost;
    shell::notice(
        ftp ? QStringLiteral("No se ha configurado el servidor de resultados")
            : QStringLiteral("No se ha configurado el sitio web de resultados"),
        settingsFile() + QStringLiteral(": ") +
            (ftp ? QStringList{kHost, kUser, kPassword}.join(QStringLiteral(", ")) : kWebSite));
}

} // namespace maintenance
