#pragma once

#include "platform/net/FtpUpload.h"

#include <QString>
#include <QUrl>

namespace maintenance {

// The results site, as the installation's settings file ("velmarok.ini") describes it:
//   ftp/host                   the FTP server; empty = not configured
//   ftp/puerto                 21
//   ftp/usuario, ftp/clave     the account (none built in: all three must be set)
//   ftp/permitir_sin_cifrar    true only for a server without TLS (an administrator's choice)
//   ftp/certificados           a file of certificates to trust instead of the system's
//   sitio_web/url              the web site's address (the unpacking page lies under it)
// The password lives only there: never in the database, a log or a window.
platform::FtpAccount resultsServerAccount();
bool resultsServerConfigured();

// Stores the FTP password. The settings file becomes readable and writable by its owner
// only, before the password is written into it, and stays so through later writes.
void storeResultsServerPassword(const QString& password);

// The settings file back to owner-only when it holds a password and others may read it
// (an administrator wrote the password in by hand).
void protectStoredPassword();

// The server-side unpacking page "php_zip/descomprimir.php" of the web site; an invalid
// address when the site is not configured.
QUrl unpackingPage();

// The notice that the FTP server (or the web site) of the results site is not configured,
// with the settings file and the key to set.
enum class SiteSetting { FtpHost, WebSite };
void noticeNotConfigured(SiteSetting setting);

} // namespace maintenance
