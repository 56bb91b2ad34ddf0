#pragma once

#include <QDateTime>
#include <QString>

namespace reports {

// The whole seconds from `start` to `end`, dates included, so that a run across midnight
// counts right; 0 when the clock went back.
qint64 elapsedSeconds(const QDateTime& start, const QDateTime& end);

// What follows "El informe se creó en:" on the status line: up to 60 seconds a blank,
// the seconds and " Seg."; above, a blank, the minutes rounded to the nearest whole
// number (halves to the even one) and " Min.". Numbers have a blank for their sign.
QString elapsedText(qint64 seconds);

} // namespace reports
