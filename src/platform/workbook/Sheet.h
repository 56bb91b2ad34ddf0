#pragma once

#include <QString>
#include <QtGlobal>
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

// One cell of a sheet. A formula is kept with the value it computes, which the file
// stores beside it: a spreadsheet showing a file it did not write shows that value.
struct Cell {
    enum class Kind : quint8 { Text, Number, Formula };
    Kind kind = Kind::Text;
    // A number's decimals as its format shows them (readers only).
    ShownDecimals decimals;
    // A date or time: `text` holds it as the imports read it ("15/01/1987").
    bool date = false;
    // A formula the file stores without its value (some programs leave the computing to
    // the spreadsheet that opens it): it reads as empty.
    bool valueMissing = false;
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
    // A number, with the decimals its format shows (written as that format).
    void setNumber(qint32 row, qint32 column, double number, ShownDecimals decimals = {});
    void setFormula(qint32 row, qint32 column, const QString& formula, double value);
    // What the readers make of a date or time cell and of a formula without its value.
    void setDate(qint32 row, qint32 column, const QString& text);
    void setFormulaWithoutValue(qint32 row, qint32 column, const QString& formula);
    // Keeps what the cell holds (an empty cell stays empty).
    void setFontColour(qint32 row, qint32 column, quint32 rgb);

    // The cell, or nothing when it was never set (or the position is off the sheet).
    const Cell* cell(qint32 row, qint32 column) const;
    // The cell as the imports read it: its text, or its value written as text, without
    // leading or trailing blanks; "" for an empty cell.
    QString text(qint32 row, qint32 column) const;
    // The same as the sheet shows a number: with the decimals of its format ("10.50"
    // under "0.00"; nothing else of the format: no grouping, no literal text).
    QString shownText(qint32 row, qint32 column) const;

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
// The same with `decimals` shown: rounded, as the spreadsheet rounds, to their most, the
// zeros in the last places left out down to their least.
QString numberText(double number, ShownDecimals decimals);

} // namespace platform::workbook
