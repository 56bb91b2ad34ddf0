#pragma once

// A real FTP server on 127.0.0.1 for the tests of the program's uploads: pyftpdlib run by
// Debian's python3 (tests/support/ftp_server.py) on a free port, serving a temporary
// folder to one test account. With TLS it requires encrypted commands and data and
// makes its own certificate, which the client is told to trust. Every command line the
// server received is in log(). Stopped when the object goes.
// The program using it defines VELMAROK_SYSTEM_PYTHON and VELMAROK_FTP_SERVER_SCRIPT.
#include "platform/net/FtpUpload.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace testing_support {

class LocalFtpServer {
public:
    enum class Security { Plain, Tls };
    static inline const QString kUser = QStringLiteral("pruebas");
    static inline const QString kPassword = QStringLiteral("clave-de-prueba-7");

    // `options`: the server's ways of its own (ftp_server.py: --keep-part, --refuse...).
    explicit LocalFtpServer(Security security, const QStringList& options = {})
    {
        // A folder an earlier server on this port kept parts in is not this one's.
        platform::forgetFoldersKeepingParts();
        QDir().mkpath(root());
        QDir().mkpath(certificateFolder());
        QStringList args{QStringLiteral(VELMAROK_FTP_SERVER_SCRIPT),
                         QStringLiteral("--root"),
                         root(),
                         QStringLiteral("--user"),
                         kUser,
                         QStringLiteral("--password"),
                         kPassword,
                         QStringLiteral("--log"),
                         logFile()};
        if (security == Security::Tls)
            args << QStringLiteral("--tls") << QStringLiteral("--certs") << certificateFolder();
        args << options;
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(VELMAROK_SYSTEM_PYTHON), args);
        // The first line is the port, once the server listens (a certificate takes a moment).
        while (m_process.waitForReadyRead(30000) || m_process.canReadLine()) {
            if (m_process.canReadLine()) {
                m_port = m_process.readLine().trimmed().toUShort();
                break;
            }
        }
    }
    ~LocalFtpServer()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }
    LocalFtpServer(const LocalFtpServer&) = delete;
    LocalFtpServer& operator=(const LocalFtpServer&) = delete;

    bool started() const { return m_port != 0; }
    // The test account, over plain FTP.
    platform::FtpAccount plainAccount() const
    {
        platform::FtpAccount account;
        account.host = QStringLiteral("127.0.0.1");
        account.port = m_port;
        account.user = kUser;
        account.password = kPassword;
        account.allowUnencrypted = true;
        return account;
    }
    // The server's process (to stop it as a server that hangs would).
    qint64 processId() const { return m_process.processId(); }
    quint16 port() const { return m_port; }
    // The folder the account signs in to.
    QString root() const { return m_folder.path() + QStringLiteral("/root"); }
    // The certificate to trust (TLS only).
    QString certificate() const { return certificateFolder() + QStringLiteral("/cert.pem"); }
    QByteArray log() const
    {
        QFile f(logFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A folder under the root, made.
    QString folder(const QString& relative) const
    {
        const QString path = root() + u'/' + relative;
        QDir().mkpath(path);
        return path;
    }

private:
    QString certificateFolder() const { return m_folder.path() + QStringLiteral("/certs"); }
    QString logFile() const { return m_folder.path() + QStringLiteral("/commands.log"); }

    QTemporaryDir m_folder;
    QProcess m_process;
    quint16 m_port = 0;
};

} // namespace testing_support
