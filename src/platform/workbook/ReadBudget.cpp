#include "platform/workbook/ReadBudget.h"

#include "platform/workbook/ReadMessages.h"

namespace platform::workbook {

bool ReadBudget::hold(qint64 bytes)
{
    m_held += bytes;
    return within();
}

bool ReadBudget::holdCell(const Sheet& sheet, const QString& ownText)
{
    if (static_cast<qint64>(sheet.cells().size()) > m_limits.cells) {
        m_refusal = messages::tooManyCells(m_path, m_limits.cells);
        return false;
    }
    m_sheet = &sheet;
    return hold(textBytes(ownText));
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
