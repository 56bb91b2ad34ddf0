#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace history {

// How the history grid shows one column of the marks rows.
struct HistoryColumn {
    int widthTwips = 0;
    bool hidden = false;
};

// The fixed layout of the fifteen columns (Rut_Tam_Col), from the rows' column names:
// the event name (7) and the event key (14) always hidden, and every constant a type has
// no value for (a name holding "Expr", letter case counting) hidden too.
QList<HistoryColumn> historyColumnLayout(const QStringList& fieldNames);

// The window caption (Movi_Reg): the title alone without a current row, else the title,
// a blank and "position/count" ("Detalles de Marcas Ana 3/12").
QString historyCaption(const QString& title, int position, int count);

} // namespace history
