#pragma once

#include "spreadsheets/ImportRows.h"

#include <QString>
#include <QStringList>

namespace spreadsheets {

// Which item of an entries-window list a row's cell selects: its position, or -1 when
// the list holds no such item. Letter case never counts.

// The category: an entries sheet ignores blanks on both sides ("u 18" selects "U18",
// "U12A" selects "U12 A"); festival and results sheets take the cell's blanks as they
// stand.
qsizetype categoryItem(const QStringList& items, const QString& cell, ImportKind kind);
// The sex: the cell as it stands ("m" selects "M").
qsizetype sexItem(const QStringList& items, const QString& cell);
// The event: the cell against each item without its outer blanks. A festival row's
// event is always the festival itself, whatever its cell names.
qsizetype eventItem(const QStringList& items, const QString& cell, ImportKind kind);

// The festival's name in the event list.
inline const QString kFestival = QStringLiteral("Festithlon");

// A festival row's sub-event: the cell, without the festival's name and "-" in front when
// it names the sub-event as the entries workbook does ("Festithlon-80" is "80").
QString festivalSubEvent(const QString& cell);

} // namespace spreadsheets
