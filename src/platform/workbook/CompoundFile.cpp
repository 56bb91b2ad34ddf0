#include "platform/workbook/CompoundFile.h"

#include <QtEndian>
#include <algorithm>
#include <functional>
#include <vector>

namespace platform::workbook {
namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr qsizetype kHeaderSize = 512;
constexpr qsizetype kEntrySize = 128;
constexpr qsizetype kMiniSectorSize = 64;

quint32 u32(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.data() + at);
}

quint16 u16(QByteArrayView bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.data() + at);
}

class CompoundDocument {
public:
    explicit CompoundDocument(QByteArrayView file) : m_file(file) {}

    StreamRead read(const QString& name, QByteArray& out)
    {
        if (!readHeader() || !readFat())
            return StreamRead::Damaged;
        QByteArray directory;
        if (!chain(m_fat, m_firstDirectorySector, sectorReader(), -1, directory))
            return StreamRead::Damaged;
        if (directory.size() < kEntrySize || directory.at(66) != 5) // the root entry
            return StreamRead::Damaged;
        const Entry root = entryAt(directory, 0);
        for (qsizetype at = kEntrySize; at + kEntrySize <= directory.size(); at += kEntrySize) {
            if (directory.at(at + 66) != 2) // a stream
                continue;
            const quint16 nameBytes = u16(directory, at + 64);
            if (nameBytes < 2 || nameBytes > 64 || nameBytes % 2)
                continue;
            const QString entryName = QString::fromUtf16(
                reinterpret_cast<const char16_t*>(directory.constData() + at), nameBytes / 2 - 1);
            if (entryName.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const Entry stream = entryAt(directory, at);
            if (stream.size < 0)
                return StreamRead::Damaged;
            return readStream(root, stream, out) ? StreamRead::Read : StreamRead::Damaged;
        }
        return StreamRead::Missing;
    }

private:
    struct Entry {
        quint32 start;
        qint64 size; // -1: more than a file could hold
    };

    Entry entryAt(QByteArrayView directory, qsizetype at) const
    {
        const quint32 low = u32(directory, at + 120);
        const quint32 high = m_sectorSize == 512 ? 0 : u32(directory, at + 124);
        return {u32(directory, at + 116), high ? -1 : static_cast<qint64>(low)};
    }

    bool readHeader()
    {
        static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
        if (m_file.size() < kHeaderSize || !m_file.startsWith(QByteArrayView(kSignature, 8)))
            return false;
        const quint16 sectorShift = u16(m_file, 0x1E);
        if ((sectorShift != 9 && sectorShift != 12) || u16(m_file, 0x20) != 6)
            return false;
        m_sectorSize = qsizetype(1) << sectorShift;
        // The sectors after the header's own; the last may be cut short.
        m_sectorCount = (m_file.size() - 1) / m_sectorSize;
        m_fatSectors = u32(m_file, 0x2C);
        m_firstDirectorySector = u32(m_file, 0x30);
        m_miniCutoff = u32(m_file, 0x38);
        m_firstMiniFatSector = u32(m_file, 0x3C);
        m_firstDifatSector = u32(m_file, 0x44);
        return m_fatSectors <= m_sectorCount;
    }

    // The sector numbers of the allocation table, from the header and the chain of
    // further table-of-tables sectors, then the table itself.
    bool readFat()
    {
        std::vector<quint32> fatSectors;
        for (qsizetype i = 0; i < 109 && fatSectors.size() < m_fatSectors; ++i)
            fatSectors.push_back(u32(m_file, 0x4C + 4 * i));
        const qsizetype perDifat = m_sectorSize / 4 - 1;
        quint32 difat = m_firstDifatSector;
        for (qsizetype steps = 0; fatSectors.size() < m_fatSectors; ++steps) {
            if (!isWhole(difat) || steps > m_sectorCount)
                return false;
            const qsizetype at = sectorOffset(difat);
            for (qsizetype i = 0; i < perDifat && fatSectors.size() < m_fatSectors; ++i)
                fatSectors.push_back(u32(m_file, at + 4 * i));
            difat = u32(m_file, at + 4 * perDifat);
        }
        m_fat.reserve(fatSectors.size() * static_cast<size_t>(m_sectorSize / 4));
        for (const quint32 sector : fatSectors) {
            if (!isWhole(sector))
                return false;
            const qsizetype at = sectorOffset(sector);
            for (qsizetype i = 0; i < m_sectorSize / 4; ++i)
                m_fat.push_back(u32(m_file, at + 4 * i));
        }
        return true;
    }

    qsizetype sectorOffset(quint32 sector) const { return (qsizetype(sector) + 1) * m_sectorSize; }
    bool isWhole(quint32 sector) const
    {
        return sector < m_sectorCount && sectorOffset(sector) + m_sectorSize <= m_file.size();
    }

    // Gives the bytes of one unit of a chain, or an empty view when it lies outside.
    using UnitReader = std::function<QByteArrayView(quint32)>;

    UnitReader sectorReader() const
    {
        return [this](quint32 sector) -> QByteArrayView {
            if (sector >= m_sectorCount)
                return {};
            const qsizetype at = sectorOffset(sector);
            return m_file.sliced(at, std::min(m_sectorSize, m_file.size() - at));
        };
    }

    // Follows a chain from `start` through `table`; with `size` >= 0 the chain must hold
    // that many bytes, which are kept. Each unit is taken once at most, so that no chain
    // gives more than the file holds, however its links loop.
    static bool chain(const std::vector<quint32>& table, quint32 start, const UnitReader& unit,
                      qint64 size, QByteArray& out)
    {
        out.clear();
        // Held whole: no room to spare past its last sector (4 KB at most).
        if (size >= 0)
            out.reserve(static_cast<qsizetype>(size) + 4096);
        std::vector<bool> taken(table.size());
        for (quint32 at = start; at != kEndOfChain; at = table[at]) {
            if (size >= 0 && out.size() >= size)
                break;
            if (at >= table.size() || taken[at])
                return false;
            taken[at] = true;
            const QByteArrayView bytes = unit(at);
            if (bytes.isEmpty())
                return false;
            out.append(bytes);
        }
        if (size < 0)
            return true;
        if (out.size() < size)
            return false;
        out.truncate(static_cast<qsizetype>(size));
        return true;
    }

    bool readStream(const Entry& root, const Entry& stream, QByteArray& out) const
    {
        if (stream.size > m_file.size())
            return false;
        if (stream.size >= m_miniCutoff)
            return chain(m_fat, stream.start, sectorReader(), stream.size, out);

        // A small stream lies in 64-byte units of the root's own stream.
        if (root.size < 0 || root.size > m_file.size())
            return false;
        QByteArray ministream;
        QByteArray miniFatBytes;
        if (!chain(m_fat, root.start, sectorReader(), root.size, ministream) ||
            !chain(m_fat, m_firstMiniFatSector, sectorReader(), -1, miniFatBytes))
            return false;
        std::vector<quint32> miniFat(static_cast<size_t>(miniFatBytes.size() / 4));
        for (size_t i = 0; i < miniFat.size(); ++i)
            miniFat[i] = u32(miniFatBytes, static_cast<qsizetype>(i) * 4);
        const QByteArrayView mini(ministream);
        const UnitReader miniReader = [mini](quint32 unit) -> QByteArrayView {
            const qsizetype at = qsizetype(unit) * kMiniSectorSize;
            if (at + kMiniSectorSize > mini.size())
                return {};
            return mini.sliced(at, kMiniSectorSize);
        };
        return chain(miniFat, stream.start, miniReader, stream.size, out);
    }

    QByteArrayView m_file;
    qsizetype m_sectorSize = 512;
    qsizetype m_sectorCount = 0;
    quint32 m_fatSectors = 0;
    quint32 m_firstDirectorySector = 0;
    quint32 m_miniCutoff = 4096;
    quint32 m_firstMiniFatSector = 0;
    quint32 m_firstDifatSector = 0;
    std::vector<quint32> m_fat;
};

} // namespace

StreamRead compoundStream(QByteArrayView file, const QString& name, QByteArray& out)
{
    out.clear();
    return CompoundDocument(file).read(name, out);
}

} // namespace platform::workbook
