#include "platform/db/FileStamp.h"

#include <QFile>
#include <chrono>
#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kWalHeaderSize = 32;

// "size modification-time-in-nanoseconds", or nothing when the file does not exist.
std::optional<QString> sizeAndTime(const fs::path& file)
{
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec)
        return std::nullopt;
    const auto modified = fs::last_write_time(file, ec);
    if (ec)
        return std::nullopt;
    const auto sinceEpoch = std::chrono::file_clock::to_sys(modified).time_since_epoch();
    return QStringLiteral("%1 %2").arg(size).arg(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

} // namespace

QString databaseFileStamp(const QString& filePath)
{
    const fs::path file(QFile::encodeName(filePath).toStdString());
    const auto main = sizeAndTime(file);
    if (!main)
        return {};
    QFile reader(filePath);
    QByteArray header;
    if (reader.open(QIODevice::ReadOnly))
        header = reader.read(100);
    // Change counter at byte 24, schema cookie at byte 40 (four bytes each, big-endian).
    const QByteArray counters = header.size() >= 44
                                    ? (header.mid(24, 4) + header.mid(40, 4)).toHex()
                                    : QByteArrayLiteral("-");
    QString stamp = *main + u' ' + QString::fromLatin1(counters);
    // Only a journal that holds frames: past its 32-byte header. An empty one, and the
    // shared-memory index ("-shm"), are what a tool that only read the file leaves.
    const fs::path wal = fs::path(file).concat("-wal");
    std::error_code ec;
    if (const auto size = fs::file_size(wal, ec); !ec && size > kWalHeaderSize)
        if (const auto journal = sizeAndTime(wal))
            stamp += QStringLiteral(" wal ") + *journal;
    return stamp;
}

} // namespace platform
