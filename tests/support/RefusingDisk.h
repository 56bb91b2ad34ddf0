#pragma once

#include "platform/seams/Seams.h"

#include <QFileInfo>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>

namespace testing_support {

// A disk under the program's whole-file writes (WholeFile) that refuses one step of each with
// the system's reason `code`, for the life of the object: a full disk refuses the writing
// (ENOSPC), a read-only disk (EROFS) and a folder without permission (EACCES) the making. For
// the disks a test cannot make: mounting one takes the administrator, who writes anywhere.
// Given `fileName`, it refuses only the file of that name (one among files written together).
class RefusingDisk {
public:
    using Step = platform::DiskWrites::Step;

    RefusingDisk(Step step, int code, const QString& fileName = {})
    {
        auto disk = std::make_unique<Disk>(step, code, fileName);
        m_disk = disk.get();
        platform::seams::install(std::move(disk));
    }
    ~RefusingDisk() { platform::seams::install(std::unique_ptr<platform::DiskWrites>()); }
    RefusingDisk(const RefusingDisk&) = delete;
    RefusingDisk& operator=(const RefusingDisk&) = delete;

    // The places of the files refused, in order.
    QStringList refused() const
    {
        QMutexLocker lock(&m_disk->mutex);
        return m_disk->refused;
    }

private:
    struct Disk : platform::DiskWrites {
        Disk(Step s, int c, const QString& n) : step(s), code(c), name(n) {}
        int refusal(Step asked, const QString& place) override
        {
            if (asked != step || (!name.isEmpty() && QFileInfo(place).fileName() != name))
                return 0;
            QMutexLocker lock(&mutex);
            refused << place;
            return code;
        }
        const Step step;
        const int code;
        const QString name;
        mutable QMutex mutex;
        QStringList refused;
    };
    Disk* m_disk;
};

} // namespace testing_support
