#pragma once

#include "platform/workbook/Sheet.h"

#include <QString>
#include <optional>

namespace platform::workbook {

// What a received workbook may hold before it is refused unread: a workbook comes from
// outside, and a small file can unpack to gigabytes.
struct ReadLimits {
    qint64 fileBytes = 20 * 1024 * 1024;   // the file itself
    qint64 entryBytes = 100 * 1024 * 1024; // each part of an .xlsx, unpacked
    qint32 rows = 100000;                  // the last row holding a value
};

// Which sheet is read: the one the workbook opens on (a received workbook), or the
// first (a template). An .xls file names no sheet it opens on: its first sheet is read.
enum class SheetToRead { Opening, First };

// One sheet of a workbook, its name and its cells' values, as data only: no office
// program, no macros, no external references. The file is only read. Nothing, with a
// message naming the file in `error`, when it is missing, too large, not a workbook or
// damaged.
std::optional<Sheet> readWorkbook(const QString& path, QString* error,
                                  SheetToRead which = SheetToRead::Opening,
                                  const ReadLimits& limits = {});

// The same for the bytes of an .xlsx file; `path` names it in messages.
std::optional<Sheet> readXlsx(const QByteArray& bytes, const QString& path, QString* error,
                              SheetToRead which = SheetToRead::Opening,
                              const ReadLimits& limits = {});
// The same for the bytes of an .xls file (Excel 97-2003, or Excel 5/95), which names no
// sheet it opens on: its first worksheet is read.
std::optional<Sheet> readXls(const QByteArray& bytes, const QString& path, QString* error,
                             const ReadLimits& limits = {});

} // namespace platform::workbook
