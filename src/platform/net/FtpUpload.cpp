#include "platform/net/FtpUpload.h"

#include "platform/Files.h"
#include "platform/net/CurlSupport.h"

#include <QFile>
#include <QUrl>

namespace platform {
namespace {

struct Upload {
    QFile* file;
    const FtpOptions* options;
    bool connecting = false;
    bool sent = false;

    void tell(TransferState state) const
    {
        if (options->onState)
            options->onState(state);
    }
    void sendingEnded()
    {
        if (!sent) {
            sent = true;
            tell(RequestSent);
        }
    }
};

// Called for every socket, the data connections' too: the first one is the connection.
int beforeConnect(void* user, curl_socket_t, curlsocktype)
{
    auto* upload = static_cast<Upload*>(user);
    if (!upload->connecting) {
        upload->connecting = true;
        upload->tell(Connecting);
    }
    return CURL_SOCKOPT_OK;
}

// For FTP, called once the control connection is up, encrypted and signed in, before the
// commands of the transfer.
int signedIn(void* user, char*, char*, int, int)
{
    const auto* upload = static_cast<Upload*>(user);
    upload->tell(Connected);
    upload->tell(Requesting);
    return CURL_PREREQFUNC_OK;
}

size_t readChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const qint64 n = upload->file->read(buffer, static_cast<qint64>(size * count));
    if (n < 0)
        return CURL_READFUNC_ABORT;
    // curl asks for no more once it has the size announced: the last bytes are the end.
    if (n == 0 || upload->file->atEnd())
        upload->sendingEnded();
    return static_cast<size_t>(n);
}

} // namespace

std::optional<QByteArray> ftpAddress(const FtpAccount& account, const QStringList& remotePath)
{
    if (remotePath.isEmpty() || account.port <= 0 || account.port > 65535)
        return std::nullopt;
    QUrl server;
    server.setScheme(QStringLiteral("ftp"));
    server.setHost(account.host.trimmed(), QUrl::StrictMode);
    server.setPort(account.port);
    if (server.host().isEmpty() || !server.isValid())
        return std::nullopt;
    QByteArray address = server.toEncoded();
    for (const QString& name : remotePath) {
        if (!files::isPlainName(name))
            return std::nullopt;
        address += '/' + QUrl::toPercentEncoding(name);
    }
    return address;
}

FtpOutcome ftpUpload(const FtpAccount& account, const QString& localFile,
                     const QStringList& remotePath, const FtpOptions& options)
{
    FtpOutcome outcome;
    const std::optional<QByteArray> address = ftpAddress(account, remotePath);
    if (!address) {
        outcome.error = QStringLiteral("no server, or a remote name that is not a plain name");
        return outcome;
    }
    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.error =
            QStringLiteral("cannot read ") + localFile + QStringLiteral(": ") + file.errorString();
        return outcome;
    }
    Upload upload{&file, &options};
    upload.tell(Resolving);

    curl::initialiseOnce();
    CURL* handle = curl_easy_init();
    if (!handle) {
        outcome.error = QStringLiteral("cannot start an FTP transfer");
        return outcome;
    }
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(account.caFile);
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_URL, address->constData());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(handle, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(handle, CURLOPT_USE_SSL,
                     account.allowUnencrypted ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.isEmpty())
        curl_easy_setopt(handle, CURLOPT_CAINFO, caFile.constData());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(options.stallSeconds));
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, long(options.stallSeconds));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(file.size()));
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &readChunk);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, &beforeConnect);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &signedIn);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    curl::stopWhen(handle, options.stop);

    const CURLcode rc = curl_easy_perform(handle);
    curl_easy_cleanup(handle);
    outcome.ok = rc == CURLE_OK;
    if (outcome.ok)
        upload.sendingEnded(); // an empty file is never read
    else
        outcome.error = rc == CURLE_ABORTED_BY_CALLBACK ? QStringLiteral("stopped")
                                                        : curl::failureText(rc, errorText);
    return outcome;
}

} // namespace platform
