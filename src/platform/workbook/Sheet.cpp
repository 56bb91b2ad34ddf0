#include "platform/workbook/Sheet.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform::workbook {

Cell& Sheet::at(qint32 row, qint32 column)
{
    return m_cells[{row, column}];
}

void Sheet::setText(qint32 row, qint32 column, const QString& text)
{
    Cell& c = at(row, column);
    c.kind = Cell::Kind::Text;
    c.text = text;
    c.number = 0;
}

void Sheet::setNumber(qint32 row, qint32 column, double number)
{
    Cell& c = at(row, column);
    c.kind = Cell::Kind::Number;
    c.text.clear();
    c.number = number;
}

void Sheet::setFormula(qint32 row, qint32 column, const QString& formula, double value)
{
    Cell& c = at(row, column);
    c.kind = Cell::Kind::Formula;
    c.text = formula;
    c.number = value;
}

void Sheet::setFontColour(qint32 row, qint32 column, quint32 rgb)
{
    at(row, column).fontRgb = rgb & 0xFFFFFF;
}

void Sheet::clear(qint32 row, qint32 column)
{
    m_cells.erase({row, column});
}

const Cell* Sheet::cell(qint32 row, qint32 column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : &it->second;
}

QString Sheet::text(qint32 row, qint32 column) const
{
    const Cell* c = cell(row, column);
    if (!c)
        return QString();
    return c->kind == Cell::Kind::Text ? c->text.trimmed() : numberText(c->number);
}

qint32 Sheet::lastRow() const
{
    return m_cells.empty() ? 0 : m_cells.rbegin()->first.first;
}

qint32 Sheet::lastColumn() const
{
    qint32 last = 0;
    for (const auto& [position, cell] : m_cells)
        last = std::max(last, position.second);
    return last;
}

QString numberText(double number)
{
    if (!std::isfinite(number))
        return QString();
    std::array<char, 400> buffer{};
    // Rounded first to 15 significant digits, so that 10.1 + 0.42 reads "10.52" as the
    // spreadsheet shows it, then written with the fewest digits that give it back.
    const std::to_chars_result digits15 = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::scientific, 14);
    double rounded = number;
    std::from_chars(buffer.data(), digits15.ptr, rounded);
    if (rounded == 0)
        return QStringLiteral("0");
    const std::to_chars_result shortest = std::to_chars(
        buffer.data(), buffer.data() + buffer.size(), rounded, std::chars_format::fixed);
    if (shortest.ec != std::errc())
        return QString();
    return QString::fromLatin1(buffer.data(), shortest.ptr - buffer.data());
}

} // namespace platform::workbook
