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
    c.decimals = {};
    c.date = false;
    c.valueMissing = false;
}

void Sheet::setNumber(qint32 row, qint32 column, double number, ShownDecimals decimals)
{
    Cell& c = at(row, column);
    c.kind = Cell::Kind::Number;
    c.text.clear();
    c.number = number;
    c.decimals = decimals;
}

void Sheet::setDate(qint32 row, qint32 column, const QString& text)
{
    setText(row, column, text);
    at(row, column).date = true;
}

void Sheet::setFormulaWithoutValue(qint32 row, qint32 column, const QString& formula)
{
    setFormula(row, column, formula, 0);
    at(row, column).valueMissing = true;
}

void Sheet::setFormula(qint32 row, qint32 column, const QString& formula, double value)
{
    Cell& c = at(row, column);
    c.kind = Cell::Kind::Formula;
    c.text = formula;
    c.number = value;
    c.decimals = {};
    c.date = false;
    c.valueMissing = false;
}

void Sheet::setFontColour(qint32 row, qint32 column, quint32 rgb)
{
    at(row, column).fontRgb = rgb & 0xFFFFFF;
}

const Cell* Sheet::cell(qint32 row, qint32 column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? nullptr : &it->second;
}

QString Sheet::text(qint32 row, qint32 column) const
{
    const Cell* c = cell(row, column);
    if (!c || c->valueMissing)
        return QString();
    return c->kind == Cell::Kind::Text ? c->text.trimmed() : numberText(c->number);
}

QString Sheet::shownText(qint32 row, qint32 column) const
{
    const Cell* c = cell(row, column);
    if (!c || c->kind != Cell::Kind::Number || !c->decimals.shown())
        return text(row, column);
    return numberText(c->number, c->decimals);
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

namespace {

// The number to the 15 significant digits a spreadsheet keeps, as decimal digits: the
// sign, the digits without leading zeros and the power of ten of the first; nothing for
// a number that is not finite.
struct Digits {
    bool negative = false;
    QByteArray digits; // "105250000000000"
    int exponent = 0;  // 10.525: 1
};

std::optional<Digits> digits15(double number)
{
    if (!std::isfinite(number))
        return std::nullopt;
    std::array<char, 64> buffer{};
    const std::to_chars_result written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                                       number, std::chars_format::scientific, 14);
    if (written.ec != std::errc())
        return std::nullopt;
    const QByteArray text(buffer.data(), written.ptr - buffer.data());
    Digits d;
    qsizetype i = 0;
    if (text.startsWith('-')) {
        d.negative = true;
        ++i;
    }
    const qsizetype e = text.indexOf('e');
    for (; i < e; ++i)
        if (text.at(i) != '.')
            d.digits.append(text.at(i));
    d.exponent = text.mid(e + 1).toInt();
    return d;
}

} // namespace

QString numberText(double number, ShownDecimals decimals)
{
    if (!decimals.shown())
        return numberText(number);
    const std::optional<Digits> d = digits15(number);
    if (!d)
        return QString();
    const int most = decimals.most;
    const int least = std::clamp<int>(decimals.least, 0, most);
    // The whole part and the decimals up to the most shown, then the next digit decides
    // the rounding, half away from zero as the spreadsheet shows it.
    const int wholeDigits = std::max(d->exponent + 1, 1);
    QByteArray fixed(wholeDigits + most + 1, '0');
    for (qsizetype k = 0; k < d->digits.size(); ++k) {
        const qsizetype at = wholeDigits - 1 - d->exponent + k;
        if (at >= 0 && at < fixed.size())
            fixed[at] = d->digits.at(k);
    }
    const bool up = fixed.back() >= '5';
    fixed.chop(1);
    for (qsizetype k = fixed.size() - 1; up && k >= 0; --k) {
        if (fixed[k] == '9') {
            fixed[k] = '0';
            if (k == 0)
                fixed.prepend('1');
        } else {
            ++fixed[k];
            break;
        }
    }
    const qsizetype point = fixed.size() - most;
    QByteArray whole = fixed.left(point);
    QByteArray fraction = fixed.mid(point);
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    while (fraction.size() > least && fraction.endsWith('0'))
        fraction.chop(1);
    const bool zero = whole == "0" && fraction.count('0') == fraction.size();
    QByteArray out = (d->negative && !zero) ? QByteArray("-") : QByteArray();
    out += whole;
    if (!fraction.isEmpty())
        out += '.' + fraction;
    return QString::fromLatin1(out);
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
