#pragma once

// An upload stopped once something holds: on a thread of its own, its stop flag set when
// `ready` holds (20 s at most), waited for until it ends.
#include "platform/net/FtpUpload.h"

#include <QElapsedTimer>
#include <QtCore/qtestsupport_core.h>
#include <atomic>
#include <functional>
#include <thread>

namespace testing_support {

struct StoppedUpload {
    platform::FtpOutcome outcome;
    bool ready = false;   // `ready` held before the stop
    qint64 endedMs = 0;   // from the stop to the upload's end
};

inline StoppedUpload uploadStoppedWhen(const platform::FtpAccount& account, const QString& local,
                                       const QStringList& remotePath,
                                       const std::function<bool()>& ready,
                                       platform::FtpOptions options = {})
{
    std::atomic<bool> stop{false};
    options.stop = &stop;
    StoppedUpload stopped;
    std::thread sending(
        [&] { stopped.outcome = platform::ftpUpload(account, local, remotePath, options); });
    stopped.ready = QTest::qWaitFor(ready, 20000);
    QElapsedTimer clock;
    clock.start();
    stop = true;
    sending.join();
    stopped.endedMs = clock.elapsed();
    return stopped;
}

} // namespace testing_support
