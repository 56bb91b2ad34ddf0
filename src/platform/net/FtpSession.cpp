#include "platform/net/FtpSession.h"

#include "platform/net/BackgroundWork.h"
#include "platform/net/CurlSupport.h"
#include "platform/net/FtpReplies.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// The server's lines kept of one step (its replies to a few commands), and the listing
// read of one file.
constexpr qsizetype kRepliesKept = 400;
constexpr qsizetype kLongestReply = 4096;
constexpr qsizetype kLongestListing = 64 * 1024;
// The longest wait for a server to close a data connection it has read to its end.
constexpr int kLongestLingerSeconds = 15;

} // namespace

struct FtpSession::State {
    QFile* file = nullptr;
    const FtpOptions* options = nullptr;
    bool connecting = false;
    bool signedIn = false;
    bool sent = false;
    qint64 handedOver = 0;
    // Every socket made and not closed yet, oldest first (under `sockets`: the program's
    // end cuts them from its own thread), and among them the control connection's, known
    // once the server has signed the account in.
    std::mutex sockets;
    QList<curl_socket_t> open;
    curl_socket_t control = CURL_SOCKET_BAD;
    // Also under `sockets`: the step under way has not signed in yet (it resolves the host,
    // connects, or is in the TLS handshake, where curl looks at no stop), and the steps are
    // stoppable.
    bool beforeSignIn = false;
    bool stoppable = true;
    QList<QByteArray> replies; // the server's lines of the step under way
    QByteArray listing;        // what a LIST of the step under way gave
    bool sending = false;      // the step under way sends the file's bytes
    bool accepted = false;     // ... and the server said it takes them (125 or 150)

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

namespace {

using State = FtpSession::State;

int beforeConnect(void* user, curl_socket_t socket, curlsocktype)
{
    auto* state = static_cast<State*>(user);
    {
        std::lock_guard lock(state->sockets);
        state->open << socket;
    }
    if (!state->connecting) {
        state->connecting = true;
        state->tell(Connecting);
    }
    return CURL_SOCKOPT_OK;
}

// A data connection is closed only once the server has closed its side. Closed sooner,
// the server's last records (a TLS session ticket, its closing alert) reach a closed
// socket, whose reset makes the server's system drop the bytes its program has not read
// yet: the server then keeps a part and may still say the transfer completed.
void lingerUntilTheServerCloses(curl_socket_t socket, const State& state)
{
    if (::shutdown(socket, SHUT_WR) != 0)
        return; // never connected, or already reset
    const int seconds = std::clamp(state.options->stallSeconds, 1, kLongestLingerSeconds);
    const QDeadlineTimer deadline(std::chrono::seconds{seconds});
    char scratch[4096];
    while (!deadline.hasExpired() && !state.stopping()) {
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
    auto* state = static_cast<State*>(user);
    {
        std::lock_guard lock(state->sockets);
        state->open.removeAll(socket);
    }
    if (socket == state->control)
        state->control = CURL_SOCKET_BAD;
    // Only the connection the server took the file's bytes on: one it refused the file
    // on carried nothing, and a server keeps that one open, waiting for the client.
    else if (state->sending && state->accepted && !state->stopping())
        lingerUntilTheServerCloses(socket, *state);
    return ::close(socket);
}

// Called once the control connection is up, encrypted and signed in, before the commands
// of the step (of every step: told once). The losing address of a host's (IPv6 against
// IPv4) has been closed by then: the socket left open is the control connection's.
int whenSignedIn(void* user, char*, char*, int, int)
{
    auto* state = static_cast<State*>(user);
    {
        std::lock_guard lock(state->sockets);
        if (!state->open.isEmpty())
            state->control = state->open.last();
        state->beforeSignIn = false;
    }
    if (!state->signedIn) {
        state->signedIn = true;
        state->tell(Connected);
        state->tell(Requesting);
    }
    return CURL_PREREQFUNC_OK;
}

size_t readChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<State*>(user);
    const qint64 n = state->file->read(buffer, static_cast<qint64>(size * count));
    if (n < 0)
        return CURL_READFUNC_ABORT;
    state->handedOver += n;
    // curl asks for no more once it has the size announced: the last bytes are the end.
    if (n == 0 || state->file->atEnd())
        state->sendingEnded();
    return static_cast<size_t>(n);
}

// The server's lines (its replies, one line at a time), bounded.
size_t replyLine(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<State*>(user);
    const size_t n = size * count;
    const QByteArray line(buffer, qsizetype(std::min(n, size_t(kLongestReply))));
    if (state->sending && (line.startsWith("125") || line.startsWith("150")))
        state->accepted = true;
    if (state->replies.size() < kRepliesKept)
        state->replies << line;
    return n;
}

size_t listingChunk(char* buffer, size_t size, size_t count, void* user)
{
    auto* state = static_cast<State*>(user);
    const size_t n = size * count;
    if (state->listing.size() + qsizetype(n) > kLongestListing)
        return 0; // a listing that large is not the one file's: the transfer ends
    state->listing.append(buffer, qsizetype(n));
    return n;
}

} // namespace

// Curl looks at the stop flag through its progress callback, which it does not call while
// a connection is in its TLS handshake: a stop asked then (a server that never finishes
// it) would wait for the connection's time-out. Until the step has signed in, a stop cuts
// its connections instead, as the program's end does.
class FtpSession::StopWatch {
public:
    explicit StopWatch(State* state) : m_thread([this, state] { watch(*state); }) {}
    ~StopWatch()
    {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_woken.notify_all();
        m_thread.join();
    }
    StopWatch(const StopWatch&) = delete;
    StopWatch& operator=(const StopWatch&) = delete;

private:
    void watch(State& state)
    {
        std::unique_lock lock(m_mutex);
        while (!m_woken.wait_for(lock, std::chrono::milliseconds(50), [this] { return m_done; })) {
            if (!state.options->stop->load())
                continue;
            std::lock_guard cutting(state.sockets);
            if (state.stoppable && state.beforeSignIn)
                for (const curl_socket_t socket : std::as_const(state.open))
                    ::shutdown(socket, SHUT_RDWR);
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_woken;
    bool m_done = false;
    std::thread m_thread; // last: it starts once the rest is made
};

FtpSession::FtpSession(const FtpAccount& account, const FtpOptions& options, QFile& file)
    : m_state(new State)
{
    m_error[0] = '\0';
    m_state->file = &file;
    m_state->options = &options;
    // At the program's end a step waiting for a silent server's reply looks at the stop
    // only once a second: its connections are cut so that it sees the end at once.
    m_atEnd = std::make_unique<AtTransfersEnd>([state = m_state] {
        std::lock_guard lock(state->sockets);
        for (const curl_socket_t socket : std::as_const(state->open))
            ::shutdown(socket, SHUT_RDWR);
    });
    curl::initialiseOnce();
    m_handle = curl_easy_init();
    if (!m_handle)
        return;
    m_user = account.user.toUtf8();
    m_password = account.password.toUtf8();
    m_caFile = QFile::encodeName(account.caFile);
    CURL* h = m_handle;
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, m_error);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(h, CURLOPT_USERNAME, m_user.constData());
    curl_easy_setopt(h, CURLOPT_PASSWORD, m_password.constData());
    curl_easy_setopt(h, CURLOPT_USE_SSL,
                     account.allowUnencrypted ? long(CURLUSESSL_TRY) : long(CURLUSESSL_ALL));
    curl_easy_setopt(h, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_caFile.isEmpty())
        curl_easy_setopt(h, CURLOPT_CAINFO, m_caFile.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(options.connectTimeoutMs));
    curl_easy_setopt(h, CURLOPT_SERVER_RESPONSE_TIMEOUT, long(options.stallSeconds));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, long(options.stallSeconds));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // A stopped step does not wait for a name server's answer: the look-up is left to end
    // on its own.
    curl_easy_setopt(h, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(h, CURLOPT_SOCKOPTFUNCTION, &beforeConnect);
    curl_easy_setopt(h, CURLOPT_SOCKOPTDATA, m_state);
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETFUNCTION, &closeSocket);
    curl_easy_setopt(h, CURLOPT_CLOSESOCKETDATA, m_state);
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, &whenSignedIn);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, m_state);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &replyLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, m_state);
    curl_easy_setopt(h, CURLOPT_READFUNCTION, &readChunk);
    curl_easy_setopt(h, CURLOPT_READDATA, m_state);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &listingChunk);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, m_state);
    if (!options.resolve.isEmpty()) {
        m_resolve = curl_slist_append(nullptr, options.resolve.constData());
        curl_easy_setopt(h, CURLOPT_RESOLVE, m_resolve);
    }
    curl::stopWhen(h, options.stop);
    if (options.stop)
        m_stopWatch = std::make_unique<StopWatch>(m_state);
}

FtpSession::~FtpSession()
{
    // Closing a connection sends QUIT and waits for the answer with no stop and no bound
    // but the server's time-out: a connection a step left midway, or every one once the
    // upload was stopped or the program ends, is cut instead, so that a silent server
    // holds nothing.
    m_stopWatch.reset();
    m_atEnd.reset();
    const bool cutAll = m_state->stopping() || !connectionHeld();
    {
        std::lock_guard lock(m_state->sockets);
        for (const curl_socket_t socket : std::as_const(m_state->open))
            if (cutAll || socket != m_state->control)
                ::shutdown(socket, SHUT_RDWR);
    }
    if (m_handle)
        curl_easy_cleanup(m_handle); // closes the connection: the callbacks still see the state
    curl_slist_free_all(m_resolve);
    delete m_state;
}

CURLcode FtpSession::run()
{
    m_state->replies.clear();
    m_state->listing.clear();
    // A connection a failed step left may be half way through a command.
    curl_easy_setopt(m_handle, CURLOPT_FRESH_CONNECT, connectionHeld() ? 0L : 1L);
    m_error[0] = '\0';
    {
        std::lock_guard lock(m_state->sockets);
        m_state->beforeSignIn = true;
    }
    m_last = curl_easy_perform(m_handle);
    if (m_last != CURLE_OK && !m_probing)
        m_failed = {m_last, lastReply(),
                    m_last == CURLE_ABORTED_BY_CALLBACK ? QStringLiteral("stopped")
                                                        : curl::failureText(m_last, m_error),
                    m_state->sending};
    return m_last;
}

CURLcode FtpSession::send(const QByteArray& address)
{
    QFile& file = *m_state->file;
    const qint64 size = file.size();
    file.seek(0);
    m_state->handedOver = 0;
    m_state->accepted = false;
    curl_easy_setopt(m_handle, CURLOPT_URL, address.constData());
    curl_easy_setopt(m_handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_handle, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_handle, CURLOPT_INFILESIZE_LARGE, curl_off_t(size));
    m_state->sending = true;
    const CURLcode rc = run();
    m_state->sending = false;
    if (rc == CURLE_OK)
        m_state->sendingEnded(); // an empty file is never read
    else
        // curl keeps the connection of a STOR the server refused as a healthy one, and has
        // been seen, reusing it at a later step, to read garbage from it forever.
        dropConnections();
    return rc;
}

void FtpSession::dropConnections()
{
    {
        std::lock_guard lock(m_state->sockets);
        for (const curl_socket_t socket : std::as_const(m_state->open))
            ::shutdown(socket, SHUT_RDWR);
    }
    // A copy of a handle carries none of its connections.
    CURL* fresh = curl_easy_duphandle(m_handle);
    if (!fresh)
        return; // the cut connections are not reused: the next step makes a new one
    curl_easy_cleanup(m_handle);
    m_handle = fresh;
}

CURLcode FtpSession::commands(const QByteArray& folder, const QList<QByteArray>& commands)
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

CURLcode FtpSession::runOnItsOwnConnection()
{
    curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 1L);
    const CURLcode rc = run();
    curl_easy_setopt(m_handle, CURLOPT_FORBID_REUSE, 0L);
    return rc;
}

CURLcode FtpSession::list(const QByteArray& folder, const QByteArray& name)
{
    const QByteArray request = "LIST " + name;
    curl_easy_setopt(m_handle, CURLOPT_URL, folder.constData());
    curl_easy_setopt(m_handle, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(m_handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, request.constData());
    // Its connection is not used again: after a listing the server refused, curl has been
    // seen to spin on it at the next step.
    const CURLcode rc = runOnItsOwnConnection();
    curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, nullptr);
    return rc;
}

std::optional<qint64> FtpSession::sizeOf(const QByteArray& folder, const QString& name)
{
    m_probing = true;
    const auto probed = qScopeGuard([this] { m_probing = false; });
    const QByteArray file = name.toUtf8();
    // SIZE counts bytes only in binary mode; a new connection starts in text mode.
    if (commands(folder, {"TYPE I", "*SIZE " + file}) == CURLE_OK)
        if (const auto size = sizeFromSizeReply(m_state->replies))
            return size;
    if (stopping())
        return std::nullopt;
    if (commands(folder, {"*MLST " + file}) == CURLE_OK)
        if (const auto size = sizeFromMlstReply(m_state->replies, name))
            return size;
    if (stopping())
        return std::nullopt;
    if (list(folder, file) == CURLE_OK)
        return sizeFromListing(m_state->listing, name);
    return std::nullopt;
}

void FtpSession::unstoppable(long ms)
{
    {
        std::lock_guard lock(m_state->sockets);
        m_state->stoppable = false;
    }
    // The program's end still ends it: once the last window is gone nothing is waited for.
    curl::stopWhen(m_handle, nullptr);
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, ms);
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS,
                     std::min(long(m_state->options->connectTimeoutMs), ms));
}

void FtpSession::stoppable()
{
    {
        std::lock_guard lock(m_state->sockets);
        m_state->stoppable = true;
    }
    curl::stopWhen(m_handle, m_state->options->stop);
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, 0L);
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, long(m_state->options->connectTimeoutMs));
}

bool FtpSession::sawReply(const char* code) const
{
    return std::any_of(m_state->replies.cbegin(), m_state->replies.cend(),
                       [code](const QByteArray& line) { return line.startsWith(code); });
}

FtpReply FtpSession::lastReply() const
{
    return platform::lastReply(m_state->replies);
}

bool FtpSession::requested() const
{
    std::lock_guard lock(m_state->sockets);
    return !m_state->beforeSignIn;
}

bool FtpSession::accepted() const
{
    return m_state->accepted;
}

bool FtpSession::refusedTheName() const
{
    // curl fails a STOR so only on the server's refusal of it (a reply of 400 or more).
    return m_last == CURLE_UPLOAD_FAILED && !accepted() && refusesTheName(lastReply());
}

qint64 FtpSession::handedOver() const
{
    return m_state->handedOver;
}
bool FtpSession::signedIn() const
{
    return m_state->signedIn;
}
bool FtpSession::stopping() const
{
    return m_state->stopping();
}

} // namespace platform
