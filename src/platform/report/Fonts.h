#pragma once

#include "platform/report/Layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

namespace platform::report {

// The family a layout's font prints in. The designs name Windows fonts; each of them is
// printed in its metric-compatible Liberation twin, on screen and in PDF alike, so that
// text takes the width the design gave it: Arial and Tahoma in Liberation Sans, Courier
// New in Liberation Mono, Times and Times New Roman in Liberation Serif. Other names
// are kept.
QString printFamily(const QString& designFamily);

// The font of a layout item for a painter that works in twips: its pixel size is the
// point size in twips (20 to the point). Fonts and their metrics are made once and kept
// for the life of the program.
const QFont& printFont(const FontStyle& style);
const QFontMetricsF& printMetrics(const FontStyle& style);

} // namespace platform::report
