#pragma once

#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"

#include <QString>

namespace platform::workbook {

// What a reading keeps, counted as it grows: the sheet's cells, the texts that are theirs
// alone, and the workbook's tables (strings, formats, the names of its sheets). Past the
// limits of cells or memory the reading is refused, with the message naming the file.
class ReadBudget {
public:
    ReadBudget(const QString& path, const ReadLimits& limits) : m_path(path), m_limits(limits) {}

    // `bytes` more kept; false past the limit.
    bool hold(qint64 bytes);
    // A cell just put in `sheet`, with a text of its own (not shared with a table: a
    // shared one takes nothing more); false past the limits.
    bool holdCell(const Sheet& sheet, const QString& ownText);
    // Why the last false.
    const QString& refusal() const { return m_refusal; }

    // What a text takes in memory: its block (a header and two bytes a character) and
    // the allocation's own cost; nothing for an empty or constant text.
    static qint64 textBytes(const QString& text);

private:
    bool within();

    QString m_path;
    const ReadLimits& m_limits;
    const Sheet* m_sheet = nullptr;
    qint64 m_held = 0;
    QString m_refusal;
};

// A text kept for good: without the room left over from its growing.
QString keptText(QString text);

} // namespace platform::workbook
