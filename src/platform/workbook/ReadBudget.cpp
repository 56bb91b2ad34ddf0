#include "platform/workbook/ReadBudget.h"

#include "platform/workbook/ReadMessages.h"

namespace platform::workbook {
namespace {

// A column's first texts tell whether it repeats them: of this many, one in eight at
// least (a club's code among a few thousand clubs comes again that often by then).
constexpr qint32 kTextsTried = 1024;
constexpr qint32 kRepeatedOneIn = 8;
// What one text seen takes in its column's set, beside the text itself (its entry and the
// set's free room).
constexpr qint64 kSeenBytes = 48;
// And a column's own record of them.
constexpr qint64 kColumnBytes = 128;

} // namespace

bool ReadBudget::hold(qint64 bytes)
{
    m_held += bytes;
    return within();
}

bool ReadBudget::holdCell(const Sheet& sheet)
{
    if (static_cast<qint64>(sheet.cells().size()) > m_limits.cells) {
        m_refusal = messages::tooManyCells(m_path, m_limits.cells);
        return false;
    }
    m_sheet = &sheet;
    return within();
}

bool ReadBudget::holdOwnText(qint32 column, QString& text)
{
    if (text.isEmpty())
        return true;
    auto found = m_columns.find(column);
    if (found == m_columns.end()) {
        if (!hold(kColumnBytes))
            return false;
        found = m_columns.insert(column, {});
    }
    ColumnTexts& texts = *found;
    if (!texts.open)
        return hold(textBytes(text));
    ++texts.looked;
    if (const auto seen = texts.seen.constFind(text); seen != texts.seen.cend()) {
        ++texts.found;
        text = *seen;
        return true;
    }
    if (texts.looked >= kTextsTried && texts.found * kRepeatedOneIn < texts.looked) {
        // Their own texts, each once: what the set held goes with it.
        hold(-kSeenBytes * texts.seen.size());
        texts.seen = {};
        texts.open = false;
        return hold(textBytes(text));
    }
    texts.seen.insert(text);
    return hold(textBytes(text) + kSeenBytes);
}

bool ReadBudget::within()
{
    if (m_held + (m_sheet ? m_sheet->cellBytes() : 0) <= m_limits.memoryBytes)
        return true;
    m_refusal = messages::tooMuchMemory(m_path, m_limits.memoryBytes);
    return false;
}

qint64 ReadBudget::textBytes(const QString& text)
{
    return text.capacity() > 0 ? 16 + 2 * (text.capacity() + 1) + 16 : 0;
}

QString keptText(QString text)
{
    if (text.capacity() > text.size())
        text.squeeze();
    return text;
}

} // namespace platform::workbook
