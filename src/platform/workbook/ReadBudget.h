#pragma once

#include "platform/workbook/Sheet.h"
#include "platform/workbook/WorkbookReader.h"

#include <QHash>
#include <QSet>
#include <QString>

namespace platform::workbook {

// What a reading keeps, counted as it grows: the sheet's cells, the texts that are theirs
// (not a table's), and the workbook's tables (strings, formats, the names of its sheets).
// Past the limits of cells or memory the reading is refused, with the message naming the
// file.
class ReadBudget {
public:
    ReadBudget(const QString& path, const ReadLimits& limits) : m_path(path), m_limits(limits) {}

    // `bytes` more kept; false past the limit.
    bool hold(qint64 bytes);
    // A cell just put in `sheet`, its text counted apart (a table's, or by holdOwnText);
    // false past the limits.
    bool holdCell(const Sheet& sheet);
    // The text a cell of `column` holds of its own (written in the cell, not in the
    // workbook's table of strings), as the cell is to keep it: a text that came before in
    // the column is given back as that earlier copy, which the cells share. A text repeated
    // down a column (a club's code, a country, a sex) so takes its memory once, as a table
    // of strings would keep it. A column whose first texts do not repeat (names, addresses)
    // is no longer looked at. False past the limit.
    bool holdOwnText(qint32 column, QString& text);
    // Why the last false.
    const QString& refusal() const { return m_refusal; }

    // What a text takes in memory: its block (a header and two bytes a character) and
    // the allocation's own cost; nothing for an empty or constant text.
    static qint64 textBytes(const QString& text);

private:
    bool within();

    // The texts of one column seen so far, while they repeat.
    struct ColumnTexts {
        QSet<QString> seen;
        qint32 looked = 0;
        qint32 found = 0;
        bool open = true;
    };

    QString m_path;
    const ReadLimits& m_limits;
    const Sheet* m_sheet = nullptr;
    qint64 m_held = 0;
    QHash<qint32, ColumnTexts> m_columns;
    QString m_refusal;
};

// A text kept for good: without the room left over from its growing.
QString keptText(QString text);

} // namespace platform::workbook
