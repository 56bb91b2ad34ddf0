#pragma once

#include <QVariant>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3_stmt;

namespace platform {

// An integer or real number (as the database would store it).
bool isNumericValue(const QVariant& v);

// Null < numbers < text < blobs, text compared with letter case ignored: the order of
// the database's NOCASE columns.
int compareValues(const QVariant& a, const QVariant& b);
// The same with text in the order lists show (DisplayOrder.h), as ORDER BY ... COLLATE
// DISPLAY gives it: the order of a sort.
int compareForDisplay(const QVariant& a, const QVariant& b);

// The rows of a record set, held compactly: each row is one run of bytes in a few large
// blocks (its rowids, then its cells: a tag byte each, numbers inline, text as its UTF-8
// bytes, a run of NULLs as one byte). Values become QVariant/QString only when read.
// A row written after loading is encoded again at the end; the blocks never move, so
// a row stays where it is until the store is reset.
class RowStore {
public:
    // A cell inside a row, valid until the store is reset or the row rewritten.
    struct Cell {
        const char* tag = nullptr;
    };
    using Values = std::vector<std::pair<int, QVariant>>;

    RowStore() = default;
    ~RowStore();
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;

    // Forgets every row and frees the memory; rows to come have this shape.
    void reset(int fields = 0, int sources = 0);
    // Each store takes the other's rows and shape.
    void swap(RowStore& other) noexcept;
    int rowCount() const { return static_cast<int>(m_rows.size()); }

    // Appends the statement's current row: its first columns are the fields, the last
    // `sources` ones the rowids (NULL for none).
    void appendRow(sqlite3_stmt* stmt);
    // Appends a row of NULLs without rowids; returns its index.
    int appendEmptyRow();
    // Encodes the row again with `values` in place of those fields and, when
    // `source` >= 0, `rowid` as that source's rowid. The values read back exactly as given.
    void rewrite(int row, const Values& values, int source = -1, qint64 rowid = -1);

    qint64 rowid(int row, int source) const; // -1 when the row has none
    Cell cell(int row, int field) const;
    // The cells of fields 0 to `last` of a row, found in one walk over it.
    void cells(int row, int last, std::vector<Cell>& out) const;
    // The bytes a cell is held in: cells of equal bytes read as equal values (cells of
    // equal values may differ in bytes: a run of NULLs, values written later).
    std::string_view bytesOf(Cell c) const;
    QVariant value(Cell c) const;
    QVariant value(int row, int field) const { return value(cell(row, field)); }
    // The order of a sort, as compareForDisplay.
    int compare(Cell a, Cell b) const;

    // Bytes allocated for the rows (blocks, row index and values written later).
    size_t bytesHeld() const;

private:
    struct Block {
        char* data = nullptr;
        size_t size = 0;
        bool mapped = false; // mapped on its own (huge pages), else from the heap
    };
    static Block allocateBlock(size_t size);
    void freeBlocks();
    const char* firstCell(int row) const;
    char* room(size_t bytes);
    void beginRow();
    void endRow();
    void putTag(unsigned kind, unsigned small);
    void putVarint(quint64 v);
    void putNulls(int count);
    void putInteger(qint64 v);
    void putReal(double d);
    void putBytes(unsigned kind, const void* data, size_t length);
    void putCopy(const char* cellBytes);
    void flushNulls();

    int m_fields = 0;
    int m_sources = 0;
    std::vector<Block> m_blocks;
    size_t m_blockBytes = 0; // sum of the blocks' sizes
    char* m_block = nullptr; // the block being filled
    size_t m_capacity = 0;
    size_t m_used = 0;
    size_t m_rowStart = 0; // offset of the row being written in m_block
    int m_pendingNulls = 0;
    std::deque<const char*> m_rows;
    std::vector<QVariant> m_written; // values written after loading
};

} // namespace platform
