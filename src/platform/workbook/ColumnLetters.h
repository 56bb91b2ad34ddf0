#pragma once

#include <QString>
#include <QtGlobal>

namespace platform::workbook {

// The letters of spreadsheet column n: 1 A, 26 Z, 27 AA, 702 ZZ, and on past 702 as the
// spreadsheet names its columns (703 AAA). The letters are also left in `LetCol`, where
// the workbook commands read them; below 1 the result is "" and `LetCol` keeps its value.
QString Rut_Let_Col(qint32 n, QString& LetCol);

} // namespace platform::workbook
