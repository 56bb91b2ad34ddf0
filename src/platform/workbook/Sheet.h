#pragma once

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

namespace platform::workbook {

// The last row and column an .xlsx sheet has.
constexpr qint32 kLastRow = 1048576;
constexpr qint32 kLastColumn = 16384;

// One cell of a sheet. A formula is kept with the value it computes, which the file
// stores beside it: a spreadsheet showing a file it did not write shows that value.
struct Cell {
    enum class Kind : quint8 { Text, Number, Formula };
    Kind kind = Kind::Text;
    QString text;      // the text, or the formula ("=SUM(B2:F2)")
    double number = 0; // the number, or the formula's value
    // The font colour as 0xRRGGBB; none: the sheet's default colour.
    std::optional<quint32> fontRgb;
};

// One worksheet held in memory: callers fill it and write it once; a workbook read
// from a file comes back as one. Rows and columns count from 1.
class Sheet {
public:
    QString name;

    void setText(qint32 row, qint32 column, const QString& text);
    void setNumber(qint32 row, qint32 column, double number);
    void setFormula(qint32 row, qint32 column, const QString& formula, double value);
    // Keeps what the cell holds (an empty cell stays empty).
    void setFontColour(qint32 row, qint32 column, quint32 rgb);
    // Empties the cell: it holds nothing, as if never set.
    void clear(qint32 row, qint32 column);

    // The cell, or nothing when it was never set (or the position is off the sheet).
    const Cell* cell(qint32 row, qint32 column) const;
    // The cell as the imports read it: its text, or its value written as text, without
    // leading or trailing blanks; "" for an empty cell.
    QString text(qint32 row, qint32 column) const;

    bool isEmpty() const { return m_cells.empty(); }
    qint32 lastRow() const;
    qint32 lastColumn() const;

    // Every cell set, row by row and left to right within a row.
    using Position = std::pair<qint32, qint32>;
    const std::map<Position, Cell>& cells() const { return m_cells; }

private:
    Cell& at(qint32 row, qint32 column);
    std::map<Position, Cell> m_cells;
};

// A number as the imports read it: its shortest decimal text ("7", "10.52", "1985"),
// taken to the 15 significant digits a spreadsheet keeps, never in exponent form.
QString numberText(double number);

} // namespace platform::workbook
