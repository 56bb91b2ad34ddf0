#include "platform/workbook/Sheet.h"

#include "platform/workbook/DateText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace platform::workbook {

namespace {

bool before(const Sheet::Entry& entry, const Sheet::Position& at)
{
    return entry.first < at;
}

bool after(const Sheet::Position& at, const Sheet::Entry& entry)
{
    return at < entry.first;
}

} // namespace

Cell& Sheet::at(qint32 row, qint32 column)
{
    const Position p{row, column};
    if (m_inOrder.empty() || m_inOrder.back().first < p) {
        if (const auto mapped = m_outOfOrder.find(p); mapped != m_outOfOrder.end())
            return mapped->second;
        return m_inOrder.emplace_back(p, Cell()).second;
    }
    if (m_inOrder.back().first == p)
        return m_inOrder.back().second;
    const auto it = std::lower_bound(m_inOrder.begin(), m_inOrder.end(), p, before);
    if (it->first == p)
        return it->second;
    return m_outOfOrder[p];
}

const Cell* Sheet::find(const Position& p) const
{
    const auto it = std::lower_bound(m_inOrder.begin(), m_inOrder.end(), p, before);
    if (it != m_inOrder.end() && it->first == p)
        return &it->second;
    const auto mapped = m_outOfOrder.find(p);
    return mapped == m_outOfOrder.end() ? nullptr : &mapped->second;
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
    c.setShownTime({});
}

void Sheet::setNumber(qint32 row, qint32 column, double number, ShownDecimals decimals)
{
    Cell& c = at(row, column);
    c.kind = Cell::Kind::Number;
    c.text.clear();
    c.number = number;
    c.decimals = decimals;
    c.date = false;
    c.valueMissing = false;
    c.setShownTime({});
}

void Sheet::setDate(qint32 row, qint32 column, const QString& text, double serial, ShownTime time)
{
    setText(row, column, text);
    Cell& c = at(row, column);
    c.date = true;
    c.number = serial;
    c.setShownTime(time);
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
    c.setShownTime({});
}

void Sheet::setFontColour(qint32 row, qint32 column, quint32 rgb)
{
    at(row, column).fontRgb = rgb & 0xFFFFFF;
}

void Sheet::clear(qint32 row, qint32 column)
{
    const Position p{row, column};
    if (m_outOfOrder.erase(p) > 0)
        return;
    const auto it = std::lower_bound(m_inOrder.begin(), m_inOrder.end(), p, before);
    if (it == m_inOrder.end() || it->first != p)
        return;
    if (std::next(it) == m_inOrder.end()) {
        m_inOrder.pop_back();
        return;
    }
    // An entry's position cannot be assigned, so the sequence is built again without it.
    std::deque<Entry> kept;
    for (Entry& entry : m_inOrder)
        if (entry.first != p)
            kept.emplace_back(entry.first, std::move(entry.second));
    m_inOrder = std::move(kept);
}

const Cell* Sheet::cell(qint32 row, qint32 column) const
{
    return find({row, column});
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
    if (c && c->kind == Cell::Kind::Text && c->date)
        if (const std::optional<QString> time = timeSerialText(c->number, c->shownTime()))
            return *time;
    if (!c || c->kind != Cell::Kind::Number || !c->decimals.shown())
        return text(row, column);
    return numberText(c->number, c->decimals);
}

qint32 Sheet::lastRow() const
{
    qint32 last = m_inOrder.empty() ? 0 : m_inOrder.back().first.first;
    if (!m_outOfOrder.empty())
        last = std::max(last, m_outOfOrder.rbegin()->first.first);
    return last;
}

qint32 Sheet::lastColumn() const
{
    qint32 last = 0;
    for (const auto& [position, cell] : cells())
        last = std::max(last, position.second);
    return last;
}

qint64 Sheet::cellBytes() const
{
    // A sequence keeps its cells in blocks of 512 bytes, a map each cell in a node of its
    // own; an allocation costs about 16 bytes more than asked.
    constexpr qint64 perBlock = std::max<qint64>(1, 512 / qint64(sizeof(Entry)));
    const qint64 blocks = (qint64(m_inOrder.size()) + perBlock - 1) / perBlock;
    return blocks * (perBlock * qint64(sizeof(Entry)) + 16 + 8) +
           qint64(m_outOfOrder.size()) * (qint64(sizeof(Entry)) + 48);
}

Sheet::Cells::const_iterator& Sheet::Cells::const_iterator::operator++()
{
    if (takesMapped())
        ++m_mapped;
    else
        ++m_ordered;
    return *this;
}

Sheet::Cells::const_iterator Sheet::Cells::begin() const
{
    const Sheet& s = *m_sheet;
    return {s.m_inOrder.begin(), s.m_inOrder.end(), s.m_outOfOrder.begin(), s.m_outOfOrder.end()};
}

Sheet::Cells::const_iterator Sheet::Cells::end() const
{
    const Sheet& s = *m_sheet;
    return {s.m_inOrder.end(), s.m_inOrder.end(), s.m_outOfOrder.end(), s.m_outOfOrder.end()};
}

Sheet::Cells::const_iterator Sheet::Cells::lower_bound(const Position& at) const
{
    const Sheet& s = *m_sheet;
    return {std::lower_bound(s.m_inOrder.begin(), s.m_inOrder.end(), at, before), s.m_inOrder.end(),
            s.m_outOfOrder.lower_bound(at), s.m_outOfOrder.end()};
}

Sheet::Cells::const_iterator Sheet::Cells::upper_bound(const Position& at) const
{
    const Sheet& s = *m_sheet;
    return {std::upper_bound(s.m_inOrder.begin(), s.m_inOrder.end(), at, after), s.m_inOrder.end(),
            s.m_outOfOrder.upper_bound(at), s.m_outOfOrder.end()};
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
