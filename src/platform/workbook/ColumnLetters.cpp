#include "platform/workbook/ColumnLetters.h"

#include <algorithm>

namespace platform::workbook {

QString Rut_Let_Col(qint32 n, QString& LetCol)
{
    if (n < 1)
        return QString();
    // Base 26 without a zero digit: each letter stands for 1 to 26.
    QString letters;
    for (qint64 rest = n; rest > 0; rest = (rest - 1) / 26)
        letters += QChar(u'A' + static_cast<char16_t>((rest - 1) % 26));
    std::reverse(letters.begin(), letters.end());
    LetCol = letters;
    return letters;
}

} // namespace platform::workbook
