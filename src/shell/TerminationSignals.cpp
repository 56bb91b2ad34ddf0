#include "shell/TerminationSignals.h"

#include "platform/db/WritesUnderWay.h"
#include "shell/DatabaseIndexes.h"
#include "shell/SecondCopyLock.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace shell {
namespace {

// The handler only writes the signal's number into this pipe; the interface thread reads it
// from its event loop, where closing the database is allowed.
int g_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_pending = 0;

// The signal's own default action: the process ends by it. (Every call here may be made
// from a signal handler.)
void endByDefault(int signal)
{
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    sigaction(signal, &byDefault, nullptr);
    raise(signal);
}

extern "C" void onTerminationSignal(int signal)
{
    const int savedErrno = errno;
    if (g_pending || platform::writeUnderWay()) {
        // Blocked while this handler runs: delivered, and ending the process, on return.
        endByDefault(signal);
    } else {
        g_pending = signal;
        const unsigned char number = static_cast<unsigned char>(signal);
        if (::write(g_pipe[1], &number, 1) != 1)
            endByDefault(signal);
    }
    errno = savedErrno;
}

void told(int readEnd)
{
    unsigned char number = 0;
    if (::read(readEnd, &number, 1) != 1)
        return;
    closeOnTerminationSignal();
    endByDefault(number);
}

} // namespace

bool closeOnTerminationSignal()
{
    if (platform::writeUnderWay())
        return false;
    closeDatabaseAtExit();
    releaseSecondCopyLock();
    return true;
}

void endOnTerminationSignals()
{
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [](QSocketDescriptor, QSocketNotifier::Type) { told(g_pipe[0]); });
    struct sigaction handled = {};
    handled.sa_handler = onTerminationSignal;
    sigemptyset(&handled.sa_mask);
    handled.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGHUP})
        sigaction(signal, &handled, nullptr);
}

} // namespace shell
