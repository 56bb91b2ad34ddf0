/*
 * Gives the history grid its column widths and hidden columns, and words the window caption.
 * Widths go by position, so they must follow the select list of the marks statement.
 */
#include "history/MarksHistoryLayout.h"

#include "history/MarksHistory.h"

namespace history {

QList<HistoryColumn> historyColumnLayout(const QStringList& fieldNames)
{
    static const int widths[column::kCount] = {400, 1000, 600,  800,  800, 800, 800, 0,
                                               800, 1200, 1500, 1200, 800, 200, 0};
    QList<HistoryColumn> layout;
    for (int c = 0; c < fieldNames.size(); ++c) {
        HistoryColumn col;
        // Columns past the fifteenth get width 0 instead of reading beyond the table.
        col.widthTwips = c < column::kCount ? widths[c] : 0;
        col.hidden = c == column::kEvent || c == column::kEventKey ||
                     fieldNames[c].contains(QStringLiteral("Expr"), Qt::CaseSensitive);
        layout << col;
    }
    return layout;
}

QString historyCaption(const QString& title, int position, int count)
{
    // Positions count from 1, so 0 or less means no current row.
    if (position < 1)
        return title;
    return QStringLiteral("%1 %2/%3").arg(title).arg(position).arg(count);
}

} // namespace history
