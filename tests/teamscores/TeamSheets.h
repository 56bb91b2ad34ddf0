#pragma once

// What the team workbook tests share: a final as the walk gives it, and a sheet's cells
// as a list to compare whole.
#include "photofinish/HeatDescription.h"
#include "platform/workbook/Sheet.h"
#include "teamscores/TeamFinals.h"

#include <QStringList>

namespace testing_support {

// A final (of the seniors unless told) as the walk of the finals gives it.
inline photofinish::HeatOfEvent finalOf(const QString& sex, const QString& event,
                                        const QString& round = "Final_A",
                                        const QString& timing = "",
                                        const QString& category = "Mayores")
{
    photofinish::HeatOfEvent f;
    f.category = category;
    f.sex = sex;
    f.event = event;
    f.timing = timing;
    f.round = round;
    return f;
}

// Every cell of a sheet as "A1=text", "B2=7.5", or "I2=SUM(B2:F2)->24" for a formula (the
// position's "=" stands for the formula's), row by row; a coloured font follows as
// " #c00000".
inline QStringList sheetCells(const platform::workbook::Sheet& sheet)
{
    using platform::workbook::Cell;
    QStringList out;
    for (const auto& [position, cell] : sheet.cells()) {
        QString shown;
        switch (cell.kind) {
        case Cell::Kind::Text:
            shown = cell.text;
            break;
        case Cell::Kind::Number:
            shown = platform::workbook::numberText(cell.number);
            break;
        case Cell::Kind::Formula:
            shown = cell.text.mid(1) + "->" + platform::workbook::numberText(cell.number);
            break;
        }
        if (cell.fontRgb)
            shown += QString(" #%1").arg(*cell.fontRgb, 6, 16, QChar('0'));
        out << teamscores::columnLetters(position.second) + QString::number(position.first) + "=" +
                   shown;
    }
    return out;
}

} // namespace testing_support
