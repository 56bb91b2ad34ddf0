#include "platform/net/FtpUpload.h"

#include "platform/Files.h"
#include "platform/net/BackgroundWork.h"
#include "platform/net/CurlSupport.h"
#include "platform/net/FtpReplies.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// The longest name the common servers' disks take, in bytes.
constexpr qsizetype kLongestRemoteName = 255;
// The server's lines kept of one step (its replies to a few commands), and the listing
// read of one file.
constexpr qsizetype kRepliesKept = 400;
constexpr qsizetype kLongestReply = 4096;
constexpr qsizetype kLongestListing = 64 * 1024;
// How long the removal of an unfinished file may take: the program's end waits for it.
constexpr long kRemovalMs = 5000;
// The longest wait for a server to close a data connection it has read to its end.
constexpr int kLongestLingerSeconds = 15;

struct Upload {
    QFile* file = nullptr;
    const FtpOptions* options = nullptr;
    bool connecting = false;
    bool signedIn = false;
    bool sent = false;
    qint64 handedOver = 0;
    // The control connection's socket; every other socket is a data connection.
    curl_socket_t control = CURL_SOCKET_BAD;
    QList<QByteArray> replies; // the server's lines of the step under way
    QByteArray listing;        // what a LIST of the step under way gave
    bool sending = false;      // the step under way sends the file's bytes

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
    bool stopping() const { return (options->stop && options->stop->load()) || transfersEnding(); }
};

// Called for every socket, the data connections' too: the first one is the connection.
int beforeConnect(void* user, curl_socket_t socket, curlsocktype)
{
    auto* upload = static_cast<Upload*>(user);
    if (upload->control == CURL_SOCKET_BAD)
        upload->control = socket;
    if (!upload->connecting) {
        upload->connecting = true;
        upload->tell(Connecting);
    }
    return CURL_SOCKOPT_OK;
}

// A data connection is closed only once the server has closed its side. Closed sooner,
// the server's last records (a TLS session ticket, its closing alert) reach a closed
// socket, whose reset makes the server's system drop the bytes its program has not read
// yet: the server then keeps a part and may still say the transfer completed.
void lingerUntilTheServerCloses(curl_socket_t socket, const Upload& upload)
{
    if (::shutdown(socket, SHUT_WR) != 0)
        return; // never connected, or already reset
    const int seconds = std::clamp(upload.options->stallSeconds, 1, kLongestLingerSeconds);
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    char scratch[4096];
    while (!deadline.hasExpired() && !upload.stopping()) {
        pollfd waiting{socket, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, 100);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        const ssize_t n = ::recv(socket, scratch, sizeof scratch, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK))
            continue;
        if (n <= 0)
            return; // the server closed (or the connection failed)
    }
}

int closeSocket(void* user, curl_socket_t socket)
{
    auto* upload = static_cast<Upload*>(user);
    if (socket == upload->control)
        upload->control = CURL_SOCKET_BAD;
    else if (upload->sending && !upload->stopping())
        lingerUntilTheServerCloses(socket, *upload);
    return ::close(socket);
}

// For FTP, called once the control connection is up, encrypted and signed in, before the
// commands of the transfer (of every step: told once).
int signedIn(void* user, char*, char*, int, int)
{
    auto* upload = static_cast<Upload*>(user);
    if (!upload->signedIn) {
        upload->signedIn = true;
        upload->tell(Connected);
        upload->tell(Requesting);
    }
    return CURL_PREREQFUNC_OK;
}

size_t readChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const qint64 n = upload->file->read(buffer, static_cast<qint64>(size * count));
    if (n < 0)
        return CURL_READFUNC_ABORT;
    upload->handedOver += n;
    // curl asks for no more once it has the size announced: the last bytes are the end.
    if (n == 0 || upload->file->atEnd())
        upload->sendingEnded();
    return static_cast<size_t>(n);
}

// The server's lines (its replies, one line at a time), bounded.
size_t replyLine(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t n = size * count;
    if (upload->replies.size() < kRepliesKept)
        upload->replies << QByteArray(buffer, qsizetype(std::min(n, size_t(kLongestReply))));
    return n;
}

size_t listingChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* upload = static_cast<Upload*>(user);
    const size_t n = size * count;
    if (upload->listing.size() + qsizetype(n) > kLongestListing)
        return 0; // a listing that large is not the one file's: the transfer ends
    upload->listing.append(buffer, qsizetype(n));
    return n;
}

// One easy handle for every step of an upload, so that they share its connection.
class Session {
public:
    Session(CURL* handle, Upload& upload) : m_handle(handle), m_upload(upload)
    {
        m_error[0] = '\0';
        curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, m_error);
    }

    // Runs the transfer set up on the handle.
    CURLcode run()
    {
        m_upload.replies.clear();
        m_upload.listing.clear();
        m_error[0] = '\0';
        m_last = curl_easy_perform(m_handle);
        return m_last;
    }

    // Sends `commands` in `folder` (an address ending in "/") after going there; a command
    // led by "*" may be refused.
    CURLcode commands(const QByteArray& folder, const QList<QByteArray>& commands)
    {
        curl_slist* list = nullptr;
        for (const QByteArray& command : commands)
            list = curl_slist_append(list, command.constData());
        const auto freed = qScopeGuard([this, list] {
            curl_easy_setopt(m_handle, CURLOPT_POSTQUOTE, nullptr);
            curl_slist_free_all(list);
        });
        curl_easy_setopt(m_handle, CURLOPT_URL, folder.constData());
        curl_easy_setopt(m_handle, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(m_handle, CURLOPT_NOBODY, 1L);
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(m_handle, CURLOPT_POSTQUOTE, list);
        return run();
    }

    // The listing of LIST `name` in `folder`. Its connection is not used again: after a
    // listing the server refused, curl has been seen to spin on it at the next step.
    CURLcode list(const QByteArray& folder, const QByteArray& name)
    {
        const QByteArray request = "LIST " + name;
        curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
        curl_easy_setopt(m_handle, CURLOPT_URL, folder.constData());
        curl_easy_setopt(m_handle, CURLOPT_UPLOAD, 0L);
        curl_easy_setopt(m_handle, CURLOPT_NOBODY, 0L);
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, request.constData());
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &listingChunk);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, &m_upload);
        const CURLcode rc = run();
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 0L);
        return rc;
    }

    // Why the last step failed.
    QString failure() const
    {
        return m_last == CURLE_ABORTED_BY_CALLBACK ? QStringLiteral("stopped")
                                                   : curl::failureText(m_last, m_error);
    }
    // The server refused a command of the last step (the connection itself held).
    bool lastRefused() const { return m_last == CURLE_QUOTE_ERROR; }
    // The last step ended with its connection in a known state.
    bool connectionHeld() const { return m_last == CURLE_OK || lastRefused(); }
    bool sawReply(const char* code) const
    {
        return std::any_of(m_upload.replies.cbegin(), m_upload.replies.cend(),
                           [code](const QByteArray& line) { return line.startsWith(code); });
    }

private:
    CURL* m_handle;
    Upload& m_upload;
    CURLcode m_last = CURLE_OK;
    char m_error[CURL_ERROR_SIZE];
};

// What the server holds under `name` in `folder`: SIZE, else the size fact of MLST, else
// the listing of LIST; nothing when it tells none of them.
std::optional<qint64> sizeOnServer(Session& session, const Upload& upload, const QByteArray& folder,
                                   const QString& name)
{
    const QByteArray file = name.toUtf8();
    // SIZE counts bytes only in binary mode; a new connection starts in text mode.
    if (session.commands(folder, {"TYPE I", "*SIZE " + file}) == CURLE_OK)
        if (const auto size = sizeFromSizeReply(upload.replies))
            return size;
    if (upload.stopping())
        return std::nullopt;
    if (session.commands(folder, {"*MLST " + file}) == CURLE_OK)
        if (const auto size = sizeFromMlstReply(upload.replies, name))
            return size;
    if (upload.stopping())
        return std::nullopt;
    if (session.list(folder, file) == CURLE_OK)
        return sizeFromListing(upload.listing, name);
    return std::nullopt;
}

QString randomTag()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString tag;
    for (int i = 0; i < 8; ++i)
        tag += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return tag;
}

FtpOutcome failed(FtpFailure failure, const QString& error)
{
    FtpOutcome outcome;
    outcome.failure = failure;
    outcome.error = error;
    return outcome;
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

QString ftpTemporaryName(const QString& name, const QString& tag)
{
    const QString beside = name + u'.' + tag + QStringLiteral(".part");
    if (beside.toUtf8().size() <= kLongestRemoteName)
        return beside;
    return QStringLiteral("velmarok.") + tag + QStringLiteral(".part");
}

FtpOutcome ftpUpload(const FtpAccount& account, const QString& localFile,
                     const QStringList& remotePath, const FtpOptions& options)
{
    const std::optional<QByteArray> address = ftpAddress(account, remotePath);
    if (!address)
        return failed(FtpFailure::Transfer,
                      QStringLiteral("no server, or a remote name that is not a plain name"));
    const QString publicName = remotePath.last();
    const QString temporaryName = ftpTemporaryName(publicName, randomTag());
    // The folder's address, and the temporary file's in it.
    const QByteArray folder = address->left(address->lastIndexOf('/') + 1);
    const QByteArray temporaryAddress = folder + QUrl::toPercentEncoding(temporaryName);

    QFile file(localFile);
    if (!file.open(QIODevice::ReadOnly))
        return failed(FtpFailure::Transfer, QStringLiteral("cannot read ") + localFile +
                                                QStringLiteral(": ") + file.errorString());
    const qint64 size = file.size();
    Upload upload;
    upload.file = &file;
    upload.options = &options;
    upload.tell(Resolving);

    curl::initialiseOnce();
    CURL* handle = curl_easy_init();
    if (!handle)
        return failed(FtpFailure::Transfer, QStringLiteral("cannot start an FTP transfer"));
    const auto cleaned = qScopeGuard([handle] { curl_easy_cleanup(handle); });
    const QByteArray user = account.user.toUtf8();
    const QByteArray password = account.password.toUtf8();
    const QByteArray caFile = QFile::encodeName(account.caFile);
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
    curl_easy_setopt(handle, CURLOPT_SOCKOPTFUNCTION, &beforeConnect);
    curl_easy_setopt(handle, CURLOPT_SOCKOPTDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETFUNCTION, &closeSocket);
    curl_easy_setopt(handle, CURLOPT_CLOSESOCKETDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, &signedIn);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &upload);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &replyLine);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &upload);
    curl::stopWhen(handle, options.stop);
    Session session(handle, upload);

    // Every failure from here on may leave a temporary file the server holds a part of:
    // removed where one may have been made (never a second sign-in the server refused).
    const auto removeTemporary = [&] {
        if (!upload.signedIn)
            return;
        // Over a new connection where the last step left its own in doubt.
        if (!session.connectionHeld())
            curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 1L); // not stopped: it ends the stop
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, kRemovalMs);
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         std::min(long(options.connectTimeoutMs), kRemovalMs));
        session.commands(folder, {"*DELE " + temporaryName.toUtf8()});
    };
    // How the upload ended, once the file is open: placed, or failed (the part removed).
    const auto ended = [&](FtpFailure why, const QString& error = {}) {
        FtpOutcome outcome;
        outcome.ok = why == FtpFailure::None;
        if (!outcome.ok) {
            removeTemporary();
            outcome.failure = upload.stopping() ? FtpFailure::Stopped : why;
            outcome.error = error;
        }
        outcome.remoteName = publicName;
        outcome.sent = size;
        return outcome;
    };

    curl_easy_setopt(handle, CURLOPT_URL, temporaryAddress.constData());
    curl_easy_setopt(handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    curl_easy_setopt(handle, CURLOPT_READFUNCTION, &readChunk);
    curl_easy_setopt(handle, CURLOPT_READDATA, &upload);
    upload.sending = true;
    const CURLcode sent = session.run();
    upload.sending = false;
    if (sent != CURLE_OK)
        return ended(FtpFailure::Transfer, session.failure());
    upload.sendingEnded(); // an empty file is never read

    if (upload.handedOver != size) {
        FtpOutcome outcome =
            ended(FtpFailure::Short, QStringLiteral("the file changed while it was sent"));
        outcome.held = upload.handedOver;
        return outcome;
    }
    const std::optional<qint64> held = sizeOnServer(session, upload, folder, temporaryName);
    if (upload.stopping())
        return ended(FtpFailure::Stopped, QStringLiteral("stopped"));
    if (held && *held != size) {
        FtpOutcome outcome =
            ended(FtpFailure::Short,
                  QStringLiteral("the server held %1 of the %2 bytes sent").arg(*held).arg(size));
        outcome.held = *held;
        return outcome;
    }

    const QByteArray from = "RNFR " + temporaryName.toUtf8();
    const QByteArray to = "RNTO " + publicName.toUtf8();
    if (session.commands(folder, {from, to}) == CURLE_OK)
        return ended(FtpFailure::None);
    // Some servers rename over no file: the public one goes first. Only where the server
    // took the file to rename and refused the name, not where the connection failed.
    bool formerRemoved = false;
    if (session.lastRefused() && session.sawReply("350") && !upload.stopping()) {
        formerRemoved = session.commands(folder, {"DELE " + publicName.toUtf8()}) == CURLE_OK;
        if (formerRemoved && session.commands(folder, {from, to}) == CURLE_OK)
            return ended(FtpFailure::None);
    }
    FtpOutcome outcome = ended(session.lastRefused() ? FtpFailure::NotPlaced : FtpFailure::Transfer,
                               session.failure());
    outcome.formerRemoved = formerRemoved;
    return outcome;
}

} // namespace platform
