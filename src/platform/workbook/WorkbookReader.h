#pragma once

#include "platform/workbook/Sheet.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform::workbook {

// What a received workbook may hold before it is refused: a workbook comes from outside,
// a small file can unpack to gigabytes, and a sheet read is held in memory whole. Within
// these the reading takes at most about 180 MB and a few seconds, and the athlete
// register of 100,000 athletes under its heading by 17 columns is read (in about 140 MB),
// its texts shared in the workbook's table or written in their cells.
struct ReadLimits {
    qint64 fileBytes = 20 * 1024 * 1024; // an .xlsx file itself
    // An .xls file itself, which packs nothing: a sheet holds 65,536 rows at most, and the
    // register of 17 columns that fills them takes 21 to 25 MB, up to half again when its
    // texts take two bytes a letter (a letter outside Western European ones).
    qint64 xlsFileBytes = 48 * 1024 * 1024;
    qint64 entryBytes = 100 * 1024 * 1024; // each part of an .xlsx, unpacked
    qint32 rows = 100000;                  // the rows of data holding a value...
    qint32 headingRows = 1;                // ... under the headings the reader skips
    qint64 cells = 2000000;                // the cells holding a value
    // What the reading keeps in memory: the file, the sheet's cells and texts, and the
    // workbook's string and style tables.
    qint64 memoryBytes = 180 * 1024 * 1024;
    // One value as an .xlsx part writes it (a text, a tag with its attributes): a cell's
    // text takes 32,767 characters at most.
    qint64 valueBytes = 1024 * 1024;

    // The last row that may hold a value.
    qint32 lastRow() const { return headingRows + rows; }
};

// How a reading tells how far it is and is stopped: called now and then (every 64 KB
// unpacked or read) with the bytes done of the whole (0 while the whole is not known yet),
// on the thread that reads. False stops the reading: nothing is read, and the message says
// it was cancelled.
using ReadProgress = std::function<bool(qint64 done, qint64 whole)>;

// Which sheet is read: the one the workbook opens on (a received workbook: the tab its
// window shows, else its first visible sheet), or the first (a template).
enum class SheetToRead { Opening, First };

// One sheet of a workbook, its name and its cells' values, as data only: no office
// program, no macros, no external references. The file is only read. Nothing, with a
// message naming the file in `error`, when it is missing, too large, not a workbook or
// damaged.
std::optional<Sheet> readWorkbook(const QString& path, QString* error,
                                  SheetToRead which = SheetToRead::Opening,
                                  const ReadLimits& limits = {}, const ReadProgress& progress = {});

// The same for the bytes of an .xlsx file; `path` names it in messages.
std::optional<Sheet> readXlsx(const QByteArray& bytes, const QString& path, QString* error,
                              SheetToRead which = SheetToRead::Opening,
                              const ReadLimits& limits = {}, const ReadProgress& progress = {});
// The same for the bytes of an .xls file (Excel 97-2003, or Excel 5/95); bytes the
// caller does not keep are let go as soon as the sheet's records are taken from them.
std::optional<Sheet> readXls(QByteArray bytes, const QString& path, QString* error,
                             SheetToRead which = SheetToRead::Opening,
                             const ReadLimits& limits = {}, const ReadProgress& progress = {});

} // namespace platform::workbook
