#pragma once

#include "platform/workbook/Sheet.h"
#include "spreadsheets/CombinedRows.h"
#include "tournaments/Tournament.h"

#include <QString>
#include <QStringList>

namespace spreadsheets {

// The lists a row of an entries sheet is entered through, as the entries window holds
// them, and the tournament whose combined entries the rows would make.
struct EntryLists {
    QStringList categories; // the category list's items
    QStringList sexes;      // the sex list's items
    tournaments::Tournament tournament;
    QString profile; // the signed-in user's, which the event list depends on
};

// The combined rows of an entries sheet (CombinedRows.h) read before any row is entered:
// row 2 when it holds data, then the rows down to the first empty column 1. A row's
// combined event is the item its category, sex and event cells choose in the lists, as
// the import then chooses them; its sub-events those the entry composes. A row the lists
// refuse that names a combined event (combined::everyComposition) is that event's row, its
// sub-events those of any composition of it.
SheetCombinedRows combinedRowsOfSheet(const platform::workbook::Sheet& sheet,
                                      const EntryLists& lists);

// Whether one of `athleteKeys` holds an entry in the combined event `event` of the
// tournament `idTor` (letter case ignored, any category). A database that cannot be read
// holds none: the rows that count on the entry are then refused, each told.
bool holdsCombinedEntry(const QString& idTor, const QStringList& athleteKeys, const QString& event);

} // namespace spreadsheets
