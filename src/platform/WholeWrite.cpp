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
// random letters. Made `shortened` for a place whose name is as long as its folder takes, or
// nearly: the place's name without its last eight letters, no longer then than that name
// whether its file system counts bytes, letters or UTF-16 units.
QByteArray partialName(const QString& place, bool shortened)
{
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QFileInfo info(place);
    QString name = info.fileName();
    if (shortened) {
        qsizetype end = name.size();
        for (int letters = 0; letters < 8 && end > 0; ++letters) {
            --end;
            if (end > 0 && name.at(end).isLowSurrogate() && name.at(end - 1).isHighSurrogate())
                --end;
        }
        name.truncate(end);
    }
    QByteArray partial = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + name) + '.';
    for (int i = 0; i < 6; ++i)
        partial += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return partial;
}

// Whether the file at `place` (whose details are `file`) is protected from being written: the
// system would not let this user write it, or it grants nobody the right to.
bool protectedFile(const QByteArray& place, const struct stat& file)
{
    if ((file.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    // Judged with the rights the program writes with (its effective and file-system ones).
    return ::faccessat(AT_FDCWD, place.constData(), W_OK, AT_EACCESS) != 0 &&
           (errno == EACCES || errno == EPERM);
}

} // namespace

WholeFile::WholeFile(const QString& path, Written written, Protected onProtected)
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
    struct stat former {};
    const bool found = ::stat(m_placeName.constData(), &former) == 0;
    const bool replacing = found && S_ISREG(former.st_mode);
    // What the renaming would refuse at the end is refused before anything is written: files
    // written together then leave every one of theirs as it was.
    if (found && S_ISDIR(former.st_mode)) {
        failed(EISDIR);
        return;
    }
    if (replacing && onProtected == Protected::Refused && protectedFile(m_placeName, former)) {
        failed(kProtectedFile);
        return;
    }
    bool shortened = false;
    for (int tries = 0; m_fd < 0 && tries < 100; ++tries) {
        m_partialName = partialName(m_place, shortened);
        m_fd = ::open(m_partialName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (m_fd >= 0 || errno == EEXIST)
            continue;
        // A name as long as the folder takes, or nearly, leaves no room for the letters more.
        if (errno == ENAMETOOLONG && !shortened) {
            shortened = true;
            continue;
        }
        failed(errno);
        break;
    }
    if (m_fd < 0) {
        // No file of this one's holds the name last tried.
        m_partialName.clear();
        failed(EEXIST);
        return;
    }
    // As a new file of the folder would be made (the mask of the process applies), unless it
    // replaces one: then with that one's permissions.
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

bool WholeFile::writeOut()
{
    if (m_failure != 0)
        return false;
    if (m_fd < 0) // written out already
        return true;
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
    return true;
}

bool WholeFile::putInPlace()
{
    if (!writeOut())
        return false;
    if (m_placed)
        return true;
    if (!m_partialName.isEmpty() &&
        ::rename(m_partialName.constData(), m_placeName.constData()) != 0)
        return failed(errno);
    m_placed = true;
    return true;
}

int writeFileWhole(const QString& path, QByteArrayView bytes, WholeFile::Protected onProtected)
{
    WholeFile file(path, WholeFile::Written::Beside, onProtected);
    if (file.write(bytes))
        file.putInPlace();
    return file.failure();
}

int copyFileWhole(const QString& from, const QString& to, bool* reading, WholeFile::Written written,
                  WholeFile::Protected onProtected)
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
    WholeFile out(to, written, onProtected);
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
