#include "platform/LineFile.h"

#include "platform/WholeWrite.h"
#include "platform/text/Utf8.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

// A file open for reading and writing that no folder lists: made so at once where the
// file system allows it, else named, opened and unlinked at once. -1 with errno.
int unnamedFile(const QString& folder)
{
    const QByteArray dir = QFile::encodeName(folder.isEmpty() ? QDir::tempPath() : folder);
#ifdef O_TMPFILE
    const int fd = ::open(dir.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
#endif
    QByteArray name = dir + "/.lineas-XXXXXX";
    const int named = ::mkstemp(name.data());
    if (named >= 0)
        ::unlink(name.constData());
    return named;
}

} // namespace

LineFile::LineFile(const QString& folder)
{
    const int fd = unnamedFile(folder);
    if (fd < 0) {
        const int code = errno;
        failed(QString::fromLocal8Bit(std::strerror(code)));
        m_diskFull = code == ENOSPC;
    } else if (!m_file.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle))
        failed(m_file.errorString());
}

LineFile::~LineFile()
{
    if (m_mapped)
        m_file.unmap(const_cast<uchar*>(m_mapped));
}

bool LineFile::failed(const QString& why)
{
    if (m_error.isEmpty()) {
        m_error = why;
        m_diskFull = platform::diskFull(m_file);
    }
    return false;
}

bool LineFile::append(QStringView line)
{
    if (!m_error.isEmpty() || m_sealed)
        return false;
    const QByteArray bytes = line.toUtf8();
    if (!writeWhole(m_file, bytes))
        return failed(m_file.errorString());
    if (line.size() > m_longestLength) {
        m_longestLength = line.size();
        m_longest = count();
    }
    m_ends.push_back((m_ends.empty() ? 0 : m_ends.back()) + bytes.size());
    return true;
}

bool LineFile::seal()
{
    if (!m_error.isEmpty())
        return false;
    if (m_sealed)
        return true;
    if (!flushWhole(m_file))
        return failed(m_file.errorString());
    const qint64 size = m_ends.empty() ? 0 : m_ends.back();
    if (size > 0 && !(m_mapped = m_file.map(0, size)))
        return failed(m_file.errorString());
    m_sealed = true;
    return true;
}

QString LineFile::at(qsizetype i) const
{
    if (!m_sealed || !m_mapped || i < 0 || i >= count())
        return {};
    const qint64 start = i == 0 ? 0 : m_ends[size_t(i) - 1];
    return textFromUtf8(reinterpret_cast<const char*>(m_mapped) + start,
                        qsizetype(m_ends[size_t(i)] - start));
}

} // namespace platform
