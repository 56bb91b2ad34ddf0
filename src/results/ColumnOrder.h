#pragma once

#include "entries/MarkValue.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace results {

// Whole numbers stored as text ("05", "100", " 7") by value; a text that is no number
// (empty, Null) after every number.
int compareNumberTexts(const QVariant& a, const QVariant& b);

// How the results grid's fields are ordered, by field name: the mark by value as the event
// `eventName` reads its results (platform::eventMarkReader) and the declared best mark as
// it reads its seeds (platform::seedMarkReader), in `direction`, better first; the place,
// bib, lane, birth day, month and year and the age by number; any other field as the
// database orders it. Without a name marks read as markValue reads them. A heat's rows order
// their seeds by roundSeedKeys (HeatRows.h) instead: under the name its event row stores, as
// its round reads them.
QHash<QString, platform::Recordset::ValueOrder> columnOrders(entries::MarkDirection direction,
                                                             const QString& eventName = {});
// The same orders as numbers read once from each row's value (Recordset::setSortByKeys).
QHash<QString, platform::Recordset::ValueKey> columnKeys(entries::MarkDirection direction,
                                                         const QString& eventName = {});

} // namespace results
