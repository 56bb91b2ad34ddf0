#include "platform/WholeWrite.h"

#include "platform/seams/Seams.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

namespace {

using Step = DiskWrites::Step;

// The file a link at `path` leads to, through links to links: writing there keeps the link.
QString placeOf(const QString& path)
{
    QFileInfo place(path);
    for (int depth = 0; depth < 40 && place.isSymLink(); ++depth)
        place.setFile(place.symLinkTarget());
    return place.isSymLink() ? path : place.filePath();
}

// A name beside `place` that no other file is likely to hold: hidden, and ending in six
// random letters.
QByteArray partialName(const QString& place)
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(place);
    QByteArray name =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()) + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

} // namespace

WholeFile::WholeFile(const QString& path, Written written)
    : m_place(placeOf(path)), m_placeName(QFile::encodeName(m_place))
{
    if (const int refused = seams::diskWrites().refusal(Step::Make, m_place)) {
        failed(refused);
        return;
    }
    if (written == Written::InPlace) {
        m_fd = ::open(m_placeName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (m_fd < 0)
            failed(errno);
        return;
    }
    // As a new file of the folder would be made (the mask of the process applies), unless it
    // replaces one: then with that one's permissions.
    struct stat former {};
    const bool replacing = ::stat(m_placeName.constData(), &former) == 0 && S_ISREG(former.st_mode);
    for (int tries = 0; m_fd < 0 && tries < 100; ++tries) {
        m_partialName = partialName(m_place);
        m_fd = ::open(m_partialName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd < 0 && errno != EEXIST) {
            failed(errno);
            return;
        }
    }
    if (m_fd < 0) {
        failed(EEXIST);
        return;
    }
    if (replacing)
        ::fchmod(m_fd, former.st_mode & 07777);
}

WholeFile::~WholeFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_placed && !m_partialName.isEmpty())
        ::unlink(m_partialName.constData());
}

bool WholeFile::failed(int code)
{
    if (m_failure == 0)
        m_failure = code != 0 ? code : EIO;
    return false;
}

bool WholeFile::write(QByteArrayView bytes)
{
    if (m_failure != 0)
        return false;
    if (const int refused = seams::diskWrites().refusal(Step::Write, m_place))
        return failed(refused);
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes nothing without a reason would go on for ever: the disk has no
        // room left for it.
        if (written <= 0)
            return failed(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
    return true;
}

bool WholeFile::putInPlace()
{
    if (m_failure != 0)
        return false;
    if (const int refused = seams::diskWrites().refusal(Step::PutInPlace, m_place))
        return failed(refused);
    const bool beside = !m_partialName.isEmpty();
    // Written out before it takes the name: a file system that holds the bytes back until then
    // (a full disk found late, a share) says so here, while the former file is still there. A
    // file system that cannot write out on demand (EINVAL) writes in its own time.
    if (beside && ::fsync(m_fd) != 0 && errno != EINVAL)
        return failed(errno);
    const int fd = m_fd;
    m_fd = -1;
    // A share may tell a refused write only when the file is closed.
    if (::close(fd) != 0 && errno != EINTR)
        return failed(errno);
    if (beside && ::rename(m_partialName.constData(), m_placeName.constData()) != 0)
        return failed(errno);
    m_placed = true;
    return true;
}

int writeFileWhole(const QString& path, QByteArrayView bytes)
{
    WholeFile file(path);
    if (file.write(bytes))
        file.putInPlace();
    return file.failure();
}

int copyFileWhole(const QString& from, const QString& to, bool* reading, WholeFile::Written written)
{
    const auto readFailure = [reading](int code) {
        if (reading)
            *reading = true;
        return code != 0 ? code : EIO;
    };
    if (reading)
        *reading = false;
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return readFailure(errno);
    const auto closed = qScopeGuard([in] { ::close(in); });
    WholeFile out(to, written);
    QByteArray block(1 << 20, Qt::Uninitialized);
    while (out.failure() == 0) {
        const ssize_t n = ::read(in, block.data(), size_t(block.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return readFailure(errno);
        if (n == 0)
            break;
        out.write(QByteArrayView(block.constData(), n));
    }
    out.putInPlace();
    return out.failure();
}

} // namespace platform
