#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace maintenance {

// Free-text columns rewritten in title case, and which rows.
struct TitledColumns {
    QString table;
    QString rows; // condition of the rows converted
    QStringList columns;
    QString status; // what the status line says meanwhile
};
// The athletes' ten texts; the three of the real tournaments (the pseudo-tournaments of
// hand-entered marks keep theirs).
const std::vector<TitledColumns>& titledColumns();

// Rewrites those columns in title case (a Null stays Null), in one transaction: a failure
// leaves every row as it was, with the reason in `error`. `status` is told what is being
// converted.
bool convertToTitleCase(const std::function<void(const QString&)>& status = {},
                        QString* error = nullptr);

// "Convertir Los Datos En Formato Titulo (Torneos/Atletas)": asks, converts, tells.
void convertDataToTitleCase();

} // namespace maintenance
