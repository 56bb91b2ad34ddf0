#pragma once

// The messages of the workbook readers, each naming the file, and the limit where one
// was passed. Each is one Spanish key with the file as %1 and the limit as %2, worded
// through platform::messageFilled (the key looked up in the interface language, the values
// put in afterwards, so that a path keeps its letters).
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::workbook::messages {

QString notFound(const QString& path);
QString tooLarge(const QString& path, qint64 limitBytes);
QString notAWorkbook(const QString& path);
QString damaged(const QString& path);
QString passwordProtected(const QString& path);
QString partTooLarge(const QString& path, qint64 limitBytes);
// The rows of data the sheet may hold, and the last row they reach under its headings.
QString tooManyRows(const QString& path, qint32 dataRows, qint32 lastRow);
QString tooManyCells(const QString& path, qint64 limitCells);
QString tooMuchMemory(const QString& path, qint64 limitBytes);
QString valueTooLong(const QString& path, qint64 limitBytes);
QString nestedTooDeep(const QString& path, int levels);
QString cancelled(const QString& path);

// A count as these messages write it: in groups of three digits from five digits on
// ("2.000.000", "100.000", "1024").
QString countText(qint64 count);

} // namespace platform::workbook::messages
