#include "platform/db/RowStore.h"

#include "platform/text/CaseFold.h"
#include "platform/text/DisplayOrder.h"
#include "platform/text/Utf8.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <sqlite3.h>
#include <sys/mman.h>
#include <utility>

namespace platform {
namespace {

// A tag byte: the kind in the top three bits, a small number in the low five.
enum Kind : unsigned {
    Null = 0,    // small + 1 NULL cells in a row
    Integer = 1, // small = payload bytes (0..8), two's complement, little-endian
    Real = 2,    // 8 payload bytes
    Text = 3,    // small = length when < 31; 31: a varint length follows
    Blob = 4,    // as Text
    Written = 5, // a varint index into the values written after loading
};
constexpr unsigned kLongLength = 31;
constexpr int kMaxNullRun = 32;

// The first blocks are small (most record sets hold a few rows) and double in size up to a
// huge page; a large record set then fills whole huge pages, so that loading it costs a
// few page faults instead of thousands.
constexpr size_t kFirstBlock = 4096;
constexpr size_t kLargestSmallBlock = size_t(256) << 10;
constexpr size_t kHugePage = size_t(2) << 20;

unsigned kindOf(const char* tag)
{
    return static_cast<unsigned char>(*tag) >> 5;
}

unsigned smallOf(const char* tag)
{
    return static_cast<unsigned char>(*tag) & 31u;
}

const char* readVarint(const char* p, quint64* v)
{
    quint64 out = 0;
    int shift = 0;
    unsigned char b;
    do {
        b = static_cast<unsigned char>(*p++);
        out |= quint64(b & 0x7F) << shift;
        shift += 7;
    } while (b & 0x80);
    *v = out;
    return p;
}

const char* skipVarint(const char* p)
{
    while (static_cast<unsigned char>(*p) & 0x80)
        ++p;
    return p + 1;
}

quint64 zigzag(qint64 v)
{
    return (quint64(v) << 1) ^ quint64(v >> 63);
}

qint64 unzigzag(quint64 v)
{
    return qint64(v >> 1) ^ -qint64(v & 1);
}

// Text or blob: where the bytes start and how many there are.
const char* payload(const char* tag, size_t* length)
{
    const unsigned small = smallOf(tag);
    if (small < kLongLength) {
        *length = small;
        return tag + 1;
    }
    quint64 n;
    const char* p = readVarint(tag + 1, &n);
    *length = static_cast<size_t>(n);
    return p;
}

// The low `bytes` bytes of `u` as a signed number.
qint64 signExtend(quint64 u, unsigned bytes)
{
    if (bytes == 0)
        return 0;
    const unsigned unused = 64 - 8 * bytes;
    return static_cast<qint64>(u << unused) >> unused;
}

qint64 integerOf(const char* tag)
{
    quint64 u = 0;
    std::memcpy(&u, tag + 1, smallOf(tag)); // little-endian, as every target is
    return signExtend(u, smallOf(tag));
}

double realOf(const char* tag)
{
    double d;
    std::memcpy(&d, tag + 1, sizeof d);
    return d;
}

const char* skipCell(const char* tag)
{
    switch (kindOf(tag)) {
    case Null:
        return tag + 1;
    case Integer:
        return tag + 1 + smallOf(tag);
    case Real:
        return tag + 1 + sizeof(double);
    case Text:
    case Blob: {
        size_t length;
        const char* p = payload(tag, &length);
        return p + length;
    }
    default:
        return skipVarint(tag + 1);
    }
}

int cellSpan(const char* tag)
{
    return kindOf(tag) == Null ? static_cast<int>(smallOf(tag)) + 1 : 1;
}

} // namespace

bool isNumericValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

namespace {

int compareOrdered(const QVariant& a, const QVariant& b,
                   int (*compareText)(QStringView, QStringView))
{
    const bool an = a.isNull(), bn = b.isNull();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    const int ra = isNumericValue(a) ? 0 : (a.typeId() == QMetaType::QByteArray ? 2 : 1);
    const int rb = isNumericValue(b) ? 0 : (b.typeId() == QMetaType::QByteArray ? 2 : 1);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 0) {
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    if (ra == 2) {
        const int c = a.toByteArray().compare(b.toByteArray());
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    return compareText(a.toString(), b.toString());
}

} // namespace

int compareValues(const QVariant& a, const QVariant& b)
{
    return compareOrdered(a, b, foldCompare);
}

int compareForDisplay(const QVariant& a, const QVariant& b)
{
    return compareOrdered(a, b, displayCompare);
}

RowStore::Block RowStore::allocateBlock(size_t size)
{
    Block b;
    if (size < kHugePage) {
        b.data = static_cast<char*>(std::malloc(size));
        b.size = size;
    } else {
        // Mapped on a huge-page boundary: map one huge page more and give back the ends.
        b.size = (size + kHugePage - 1) / kHugePage * kHugePage;
        b.mapped = true;
        void* p = mmap(nullptr, b.size + kHugePage, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p != MAP_FAILED) {
            const auto start = reinterpret_cast<quintptr>(p);
            const quintptr aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
            if (aligned > start)
                munmap(p, aligned - start);
            if (const quintptr end = start + b.size + kHugePage; end > aligned + b.size)
                munmap(reinterpret_cast<void*>(aligned + b.size), end - aligned - b.size);
            b.data = reinterpret_cast<char*>(aligned);
#ifdef MADV_HUGEPAGE
            madvise(b.data, b.size, MADV_HUGEPAGE);
#endif
        }
    }
    if (!b.data)
        throw std::bad_alloc();
    return b;
}

void RowStore::freeBlocks()
{
    for (const Block& b : m_blocks) {
        if (b.mapped)
            munmap(b.data, b.size);
        else
            std::free(b.data);
    }
    m_blocks.clear();
}

RowStore::~RowStore()
{
    freeBlocks();
}

void RowStore::reset(int fields, int sources)
{
    m_fields = fields;
    m_sources = sources;
    freeBlocks();
    m_blocks.shrink_to_fit();
    m_blockBytes = 0;
    m_block = nullptr;
    m_capacity = m_used = m_rowStart = 0;
    m_pendingNulls = 0;
    std::deque<const char*>().swap(m_rows);
    std::vector<QVariant>().swap(m_written);
}

void RowStore::swap(RowStore& other) noexcept
{
    std::swap(m_fields, other.m_fields);
    std::swap(m_sources, other.m_sources);
    m_blocks.swap(other.m_blocks);
    std::swap(m_blockBytes, other.m_blockBytes);
    std::swap(m_block, other.m_block);
    std::swap(m_capacity, other.m_capacity);
    std::swap(m_used, other.m_used);
    std::swap(m_rowStart, other.m_rowStart);
    std::swap(m_pendingNulls, other.m_pendingNulls);
    m_rows.swap(other.m_rows);
    m_written.swap(other.m_written);
}

char* RowStore::room(size_t bytes)
{
    if (m_capacity - m_used >= bytes)
        return m_block + m_used;
    // A new block; the part of the row already written moves along, so that a row is
    // always one run of bytes.
    const size_t partial = m_used - m_rowStart;
    const size_t size = m_capacity == 0                   ? kFirstBlock
                        : m_capacity < kLargestSmallBlock ? m_capacity * 2
                                                          : kHugePage;
    const Block block = allocateBlock(std::max(size, partial + bytes));
    m_blocks.push_back(block);
    if (partial)
        std::memcpy(block.data, m_block + m_rowStart, partial);
    m_block = block.data;
    m_blockBytes += block.size;
    m_capacity = block.size;
    m_used = partial;
    m_rowStart = 0;
    return m_block + m_used;
}

void RowStore::beginRow()
{
    m_rowStart = m_used;
    m_pendingNulls = 0;
}

void RowStore::endRow()
{
    flushNulls();
    m_rows.push_back(m_block + m_rowStart);
}

void RowStore::putTag(unsigned kind, unsigned small)
{
    *room(1) = static_cast<char>((kind << 5) | small);
    ++m_used;
}

void RowStore::putVarint(quint64 v)
{
    char* p = room(10);
    char* start = p;
    while (v >= 0x80) {
        *p++ = static_cast<char>((v & 0x7F) | 0x80);
        v >>= 7;
    }
    *p++ = static_cast<char>(v);
    m_used += static_cast<size_t>(p - start);
}

void RowStore::flushNulls()
{
    while (m_pendingNulls > 0) {
        const int run = std::min(m_pendingNulls, kMaxNullRun);
        putTag(Null, static_cast<unsigned>(run - 1));
        m_pendingNulls -= run;
    }
}

void RowStore::putNulls(int count)
{
    m_pendingNulls += count;
}

void RowStore::putInteger(qint64 v)
{
    flushNulls();
    unsigned n = 0;
    while (n < 8 && signExtend(static_cast<quint64>(v), n) != v)
        ++n;
    char* p = room(9);
    *p = static_cast<char>((Integer << 5) | n);
    std::memcpy(p + 1, &v, n);
    m_used += 1 + n;
}

void RowStore::putReal(double d)
{
    flushNulls();
    char* p = room(1 + sizeof d);
    *p = static_cast<char>(Real << 5);
    std::memcpy(p + 1, &d, sizeof d);
    m_used += 1 + sizeof d;
}

void RowStore::putBytes(unsigned kind, const void* data, size_t length)
{
    flushNulls();
    if (length < kLongLength) {
        char* p = room(1 + length);
        *p = static_cast<char>((kind << 5) | length);
        if (length)
            std::memcpy(p + 1, data, length);
        m_used += 1 + length;
        return;
    }
    room(11 + length);
    putTag(kind, kLongLength);
    putVarint(length);
    std::memcpy(m_block + m_used, data, length);
    m_used += length;
}

void RowStore::putCopy(const char* cellBytes)
{
    if (kindOf(cellBytes) == Null) {
        putNulls(1);
        return;
    }
    flushNulls();
    const auto length = static_cast<size_t>(skipCell(cellBytes) - cellBytes);
    std::memcpy(room(length), cellBytes, length);
    m_used += length;
}

void RowStore::appendRow(sqlite3_stmt* stmt)
{
    beginRow();
    for (int s = 0; s < m_sources; ++s) {
        sqlite3_value* v = sqlite3_column_value(stmt, m_fields + s);
        putVarint(zigzag(sqlite3_value_type(v) == SQLITE_NULL ? -1 : sqlite3_value_int64(v)));
    }
    for (int i = 0; i < m_fields; ++i) {
        // One call into the statement per cell; the value accessors take no lock.
        sqlite3_value* v = sqlite3_column_value(stmt, i);
        switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER:
            putInteger(sqlite3_value_int64(v));
            break;
        case SQLITE_FLOAT:
            putReal(sqlite3_value_double(v));
            break;
        case SQLITE_TEXT: {
            const unsigned char* text = sqlite3_value_text(v);
            putBytes(Text, text, static_cast<size_t>(sqlite3_value_bytes(v)));
            break;
        }
        case SQLITE_BLOB: {
            const void* blob = sqlite3_value_blob(v);
            putBytes(Blob, blob, static_cast<size_t>(sqlite3_value_bytes(v)));
            break;
        }
        default:
            putNulls(1);
        }
    }
    endRow();
}

int RowStore::appendEmptyRow()
{
    beginRow();
    for (int s = 0; s < m_sources; ++s)
        putVarint(zigzag(-1));
    putNulls(m_fields);
    endRow();
    return rowCount() - 1;
}

void RowStore::rewrite(int row, const Values& values, int source, qint64 rowid)
{
    std::vector<qint64> rowids(static_cast<size_t>(m_sources));
    for (int s = 0; s < m_sources; ++s)
        rowids[s] = s == source ? rowid : this->rowid(row, s);
    // The old cells stay readable while the new row is written: blocks never move.
    std::vector<const char*> old(static_cast<size_t>(m_fields));
    const char* p = firstCell(row);
    for (int f = 0; f < m_fields;) {
        const int span = cellSpan(p);
        for (int k = 0; k < span && f < m_fields; ++k)
            old[f++] = p;
        p = skipCell(p);
    }
    std::vector<int> written(static_cast<size_t>(m_fields), -1);
    for (const auto& [field, v] : values) {
        written[field] = static_cast<int>(m_written.size());
        m_written.push_back(v);
    }

    beginRow();
    for (qint64 id : rowids)
        putVarint(zigzag(id));
    for (int f = 0; f < m_fields; ++f) {
        if (written[f] >= 0) {
            flushNulls();
            putTag(Written, 0);
            putVarint(static_cast<quint64>(written[f]));
        } else {
            putCopy(old[f]);
        }
    }
    flushNulls();
    m_rows[row] = m_block + m_rowStart;
}

const char* RowStore::firstCell(int row) const
{
    const char* p = m_rows[row];
    for (int s = 0; s < m_sources; ++s)
        p = skipVarint(p);
    return p;
}

qint64 RowStore::rowid(int row, int source) const
{
    const char* p = m_rows[row];
    for (int s = 0; s < source; ++s)
        p = skipVarint(p);
    quint64 v;
    readVarint(p, &v);
    return unzigzag(v);
}

RowStore::Cell RowStore::cell(int row, int field) const
{
    const char* p = firstCell(row);
    for (int first = 0;;) {
        const int span = cellSpan(p);
        if (field < first + span)
            return {p};
        first += span;
        p = skipCell(p);
    }
}

void RowStore::cells(int row, int last, std::vector<Cell>& out) const
{
    out.resize(static_cast<size_t>(last + 1));
    const char* p = firstCell(row);
    for (int f = 0; f <= last; p = skipCell(p))
        for (int k = cellSpan(p); k > 0 && f <= last; --k)
            out[static_cast<size_t>(f++)] = {p};
}

std::string_view RowStore::bytesOf(Cell c) const
{
    return {c.tag, static_cast<size_t>(skipCell(c.tag) - c.tag)};
}

QVariant RowStore::value(Cell c) const
{
    switch (kindOf(c.tag)) {
    case Integer:
        return QVariant(static_cast<qlonglong>(integerOf(c.tag)));
    case Real:
        return QVariant(realOf(c.tag));
    case Text: {
        size_t length;
        const char* p = payload(c.tag, &length);
        return textFromUtf8(p, static_cast<qsizetype>(length));
    }
    case Blob: {
        size_t length;
        const char* p = payload(c.tag, &length);
        return QByteArray(p, static_cast<qsizetype>(length));
    }
    case Written: {
        quint64 index;
        readVarint(c.tag + 1, &index);
        return m_written[static_cast<size_t>(index)];
    }
    default:
        return {};
    }
}

int RowStore::compare(Cell a, Cell b) const
{
    const unsigned ka = kindOf(a.tag), kb = kindOf(b.tag);
    if (ka == Text && kb == Text) {
        size_t la, lb;
        const char* pa = payload(a.tag, &la);
        const char* pb = payload(b.tag, &lb);
        return displayCompareUtf8(pa, static_cast<int>(la), pb, static_cast<int>(lb));
    }
    if (ka == Integer && kb == Integer) {
        const qint64 x = integerOf(a.tag), y = integerOf(b.tag);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return compareForDisplay(value(a), value(b));
}

size_t RowStore::bytesHeld() const
{
    return m_blockBytes + m_rows.size() * sizeof(const char*) +
           m_written.capacity() * sizeof(QVariant);
}

} // namespace platform
