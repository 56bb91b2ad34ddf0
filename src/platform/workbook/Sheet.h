#pragma once

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>

namespace platform::workbook {

// The last row and column an .xlsx sheet has.
constexpr qint32 kLastRow = 1048576;
constexpr qint32 kLastColumn = 16384;

// How many decimals a number format shows: "0.00" two, "0.0#" one or two (a zero in the
// last place left out). None (-1) where the format shows the number as it is ("General")
// or as something else than its decimals (a fraction, an exponent, a percentage).
struct ShownDecimals {
    qint8 least = -1;
    qint8 most = -1;
    bool shown() const { return most >= 0; }
    bool operator==(const ShownDecimals&) const = default;
};

// How a time format shows a time: its groups from the first (hours, minutes or seconds)
// down to the seconds, the first of `width` digits at least and holding the whole time above
// it, the others of two; then the seconds' decimals ("mm:ss.00" shows 1 min 45.3 s as
// "01:45.30", "[h]:mm:ss" 1 h 1 min 5 s as "1:01:05"). None for a format that shows a
// date, a time of day in twelve hours or groups that stop before the seconds.
struct ShownTime {
    enum class First : quint8 { None, Hours, Minutes, Seconds };
    First first = First::None;
    quint8 width = 1;    // 1 or 2
    quint8 decimals = 0; // 0 to 3, as a spreadsheet offers them
    bool shown() const { return first != First::None; }
    bool operator==(const ShownTime&) const = default;
};

// A font colour as 0xRRGGBB, or none (the sheet's default colour): an optional in four
// bytes, since a sheet read may hold two million cells, each with its colour.
class OptionalRgb {
public:
    constexpr OptionalRgb() = default;
    constexpr OptionalRgb(std::nullopt_t) {}
    constexpr OptionalRgb(quint32 rgb) : m_bits(kSet | (rgb & 0xFFFFFF)) {}

    constexpr bool has_value() const { return m_bits & kSet; }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr quint32 operator*() const { return m_bits & 0xFFFFFF; }

    friend constexpr bool operator==(OptionalRgb, OptionalRgb) = default;
    friend constexpr bool operator==(OptionalRgb a, std::nullopt_t) { return !a; }
    friend constexpr bool operator==(OptionalRgb a, quint32 rgb) { return a && *a == rgb; }

private:
    static constexpr quint32 kSet = 0x80000000u;
    quint32 m_bits = 0;
};

// One cell of a sheet. A formula is kept with the value it computes, which the file
// stores beside it: a spreadsheet showing a file it did not write shows that value.
// (Forty bytes: the flags share one word with the colour.)
struct Cell {
    enum class Kind : quint8 { Text, Number, Formula };
    QString text;      // the text, or the formula ("=SUM(B2:F2)")
    double number = 0; // the number, or the formula's value
    // The font colour; none: the sheet's default colour.
    OptionalRgb fontRgb;
    Kind kind = Kind::Text;
    // A number's decimals as its format shows them (readers only).
    ShownDecimals decimals;
    // A date or time: `text` holds it as the imports read it ("15/01/1987"), `number` the
    // serial it stands for.
    bool date : 1 = false;
    // A formula the file stores without its value (some programs leave the computing to
    // the spreadsheet that opens it): it reads as empty.
    bool valueMissing : 1 = false;

    // A date cell's time as its format shows it (none for a date).
    ShownTime shownTime() const
    {
        return {ShownTime::First(m_timeFirst), quint8(m_timeWide ? 2 : 1), m_timeDecimals};
    }
    void setShownTime(ShownTime time)
    {
        m_timeFirst = quint8(time.first);
        m_timeWide = time.width >= 2;
        m_timeDecimals = std::min<quint8>(time.decimals, 3);
    }

private:
    // Packed beside the flags: the cell stays forty bytes.
    quint8 m_timeFirst : 2 = 0;
    quint8 m_timeWide : 1 = 0;
    quint8 m_timeDecimals : 2 = 0;
};
static_assert(sizeof(void*) != 8 || sizeof(Cell) == 40, "a sheet may hold millions of cells");

// One worksheet held in memory: callers fill it and write it once; a workbook read
// from a file comes back as one. Rows and columns count from 1.
class Sheet {
public:
    using Position = std::pair<qint32, qint32>;
    using Entry = std::pair<const Position, Cell>;

    QString name;

    Sheet() = default;
    Sheet(const Sheet&) = default;
    Sheet(Sheet&&) = default;
    Sheet& operator=(Sheet&&) = default;
    // (A cell's position cannot be assigned: the copy is built anew.)
    Sheet& operator=(const Sheet& other)
    {
        if (this != &other)
            *this = Sheet(other);
        return *this;
    }

    void setText(qint32 row, qint32 column, const QString& text);
    // A number, with the decimals its format shows (written as that format).
    void setNumber(qint32 row, qint32 column, double number, ShownDecimals decimals = {});
    void setFormula(qint32 row, qint32 column, const QString& formula, double value);
    // What the readers make of a date or time cell and of a formula without its value. A
    // date's `serial` and the time its format shows are kept for shownText.
    void setDate(qint32 row, qint32 column, const QString& text, double serial = 0,
                 ShownTime time = {});
    void setFormulaWithoutValue(qint32 row, qint32 column, const QString& formula);
    // Keeps what the cell holds (an empty cell stays empty).
    void setFontColour(qint32 row, qint32 column, quint32 rgb);
    // Empties the cell: it holds nothing, as if never set.
    void clear(qint32 row, qint32 column);

    // The cell, or nothing when it was never set (or the position is off the sheet).
    const Cell* cell(qint32 row, qint32 column) const;
    // The cell as the imports read it: its text, or its value written as text, without
    // leading or trailing blanks; "" for an empty cell.
    QString text(qint32 row, qint32 column) const;
    // The same as the sheet shows a number: with the decimals of its format ("10.50"
    // under "0.00"; nothing else of the format: no grouping, no literal text); and a time
    // as its format shows its groups ("01:45.30" under "mm:ss.00", timeSerialText).
    QString shownText(qint32 row, qint32 column) const;

    bool isEmpty() const { return m_inOrder.empty() && m_outOfOrder.empty(); }
    qint32 lastRow() const;
    qint32 lastColumn() const;
    // About what the cells take in memory, their texts left out.
    qint64 cellBytes() const;

    // Every cell set, row by row and left to right within a row.
    class Cells {
    public:
        class const_iterator {
        public:
            using iterator_category = std::forward_iterator_tag;
            using value_type = Entry;
            using difference_type = std::ptrdiff_t;
            using pointer = const Entry*;
            using reference = const Entry&;

            const_iterator() = default;
            reference operator*() const { return takesMapped() ? *m_mapped : *m_ordered; }
            pointer operator->() const { return &**this; }
            const_iterator& operator++();
            const_iterator operator++(int)
            {
                const_iterator before = *this;
                ++*this;
                return before;
            }
            bool operator==(const const_iterator& other) const
            {
                return m_ordered == other.m_ordered && m_mapped == other.m_mapped;
            }

        private:
            friend class Cells;
            using Ordered = std::deque<Entry>::const_iterator;
            using Mapped = std::map<Position, Cell>::const_iterator;
            const_iterator(Ordered ordered, Ordered orderedEnd, Mapped mapped, Mapped mappedEnd)
                : m_ordered(ordered), m_orderedEnd(orderedEnd), m_mapped(mapped),
                  m_mappedEnd(mappedEnd)
            {
            }
            bool takesMapped() const
            {
                return m_ordered == m_orderedEnd ||
                       (m_mapped != m_mappedEnd && m_mapped->first < m_ordered->first);
            }
            Ordered m_ordered, m_orderedEnd;
            Mapped m_mapped, m_mappedEnd;
        };
        using iterator = const_iterator;

        const_iterator begin() const;
        const_iterator end() const;
        // The first cell at or after `at`, and after it.
        const_iterator lower_bound(const Position& at) const;
        const_iterator upper_bound(const Position& at) const;
        size_t size() const { return m_sheet->m_inOrder.size() + m_sheet->m_outOfOrder.size(); }
        bool empty() const { return m_sheet->isEmpty(); }

    private:
        friend class Sheet;
        explicit Cells(const Sheet& sheet) : m_sheet(&sheet) {}
        const Sheet* m_sheet;
    };
    Cells cells() const { return Cells(*this); }

private:
    Cell& at(qint32 row, qint32 column);
    const Cell* find(const Position& at) const;

    // A sheet is filled row by row and left to right by the readers and by most writers:
    // such cells go to the end of a plain sequence, a few dozen bytes each. A cell set
    // before one already there goes to an ordered map, where finding its place is cheap
    // whatever the order. A position is in one of them only.
    std::deque<Entry> m_inOrder;
    std::map<Position, Cell> m_outOfOrder;
};

// A number as the imports read it: its shortest decimal text ("7", "10.52", "1985"),
// taken to the 15 significant digits a spreadsheet keeps, never in exponent form.
QString numberText(double number);
// The same with `decimals` shown: rounded, as the spreadsheet rounds, to their most, the
// zeros in the last places left out down to their least.
QString numberText(double number, ShownDecimals decimals);

} // namespace platform::workbook
