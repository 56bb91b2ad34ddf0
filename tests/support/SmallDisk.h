#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <unistd.h>

namespace testing_support {

// A disk of its own, `kib` kibibytes, mounted at `folder` for the life of the object: it fills
// up as a real disk does (the system's "no space left", the engine's "disk is full").
// Mounting takes the administrator: mounted() is false elsewhere.
class SmallDisk {
public:
    SmallDisk(const QString& folder, int kib) : m_folder(folder)
    {
        const QString mount = QStandardPaths::findExecutable(QStringLiteral("mount"));
        m_mounted =
            geteuid() == 0 && !mount.isEmpty() && QDir().mkpath(folder) &&
            QProcess::execute(mount, {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                      QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kib),
                                      QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    bool mounted() const { return m_mounted; }
    // Mounts it again read-only, as a write-protected stick is: false when it cannot.
    bool makeReadOnly() const
    {
        return m_mounted && QProcess::execute(QStringLiteral("mount"),
                                              {QStringLiteral("-o"), QStringLiteral("remount,ro"),
                                               m_folder}) == 0;
    }

    // Takes the rest of the disk with the file `path`, but for `sparedPages` pages: a disk
    // full, or nearly. False when the file cannot be made.
    static bool fillUp(const QString& path, int sparedPages = 0)
    {
        constexpr qint64 kPage = 4096;
        QFile filler(path);
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        for (const qint64 block : {kPage, qint64(1)})
            while (filler.write(QByteArray(int(block), 'x')) == block) {
            }
        return sparedPages == 0 ||
               filler.resize(filler.size() - filler.size() % kPage - sparedPages * kPage);
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace testing_support
