#pragma once

// The messages of the workbook readers, each naming the file.
#include <QString>
#include <QtGlobal>

namespace platform::workbook::messages {

QString notFound(const QString& path);
QString tooLarge(const QString& path, qint64 limitBytes);
QString notAWorkbook(const QString& path);
QString damaged(const QString& path);
QString passwordProtected(const QString& path);
QString partTooLarge(const QString& path, qint64 limitBytes);
QString tooManyRows(const QString& path, qint32 limitRows);

} // namespace platform::workbook::messages
