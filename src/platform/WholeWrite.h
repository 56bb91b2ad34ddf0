#pragma once

#include <QByteArrayView>

class QFileDevice;

namespace platform {

// A write that the system ends short (the disk filling up under it) gives back a part and no
// reason, and so does Qt's flush of its buffer; the rest is then written again, so that the
// system says why and the file keeps that reason (its error() and errorString()).

// Writes `bytes` whole to `file`.
bool writeWhole(QFileDevice& file, QByteArrayView bytes);
// Writes out what `file` holds in its buffer.
bool flushWhole(QFileDevice& file);

// The last failed write or flush of `file` found no space left on its disk.
bool diskFull(const QFileDevice& file);

} // namespace platform
