#pragma once

// The messages of the workbook readers, each naming the file, and the limit where one
// was passed. Each is one Spanish key with the file as %1 and the limit as %2, shown
// through the function the program's interface sets (its keys looked up in the interface
// language, the values put in afterwards, so that a path keeps its letters); until one is
// set, the key is filled as written.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace platform::workbook::messages {

using MessageText = QString (*)(const QString& key, const QStringList& values);
void setMessageText(MessageText messageText);

QString notFound(const QString& path);
QString tooLarge(const QString& path, qint64 limitBytes);
QString notAWorkbook(const QString& path);
QString damaged(const QString& path);
QString passwordProtected(const QString& path);
QString partTooLarge(const QString& path, qint64 limitBytes);
QString tooManyRows(const QString& path, qint32 limitRows);
QString tooManyCells(const QString& path, qint64 limitCells);
QString tooMuchMemory(const QString& path, qint64 limitBytes);
QString valueTooLong(const QString& path, qint64 limitBytes);

} // namespace platform::workbook::messages
