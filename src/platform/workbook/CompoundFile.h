#pragma once

// The compound document that holds an .xls workbook: a small file system of sectors in
// one file. Only reading one stream is needed.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::workbook {

enum class StreamRead { Read, Missing, Damaged };

// The stream `name` (compared without regard to case) of the compound document `file`.
// Every sector number, chain and size is checked against the file: a damaged document
// gives Damaged, never a read outside it or an endless walk.
StreamRead compoundStream(QByteArrayView file, const QString& name, QByteArray& out);

} // namespace platform::workbook
