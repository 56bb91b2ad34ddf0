#include "platform/WholeWrite.h"

#include <QFileDevice>

namespace platform {

bool writeWhole(QFileDevice& file, QByteArrayView bytes)
{
    qint64 done = 0;
    bool again = false; // a failure is tried once more: the first may carry no reason
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.data() + done, bytes.size() - done);
        if (written > 0) {
            done += written;
        } else if (again) {
            return false;
        } else {
            again = true;
        }
    }
    return true;
}

bool flushWhole(QFileDevice& file)
{
    return file.flush() || file.flush();
}

bool diskFull(const QFileDevice& file)
{
    // Qt files a write refused for want of space (ENOSPC) as a resource error; every other
    // failed write is a write error.
    return file.error() == QFileDevice::ResourceError;
}

} // namespace platform
