#pragma once

#include "platform/text/EntryFormat.h"

#include <QString>

namespace results {

// The entry format of an event's marks and the reader of its marks (platform/text).
using platform::entryFormat;
using platform::eventMarkReader;

// Formats of two condition boxes of the results window.
inline const QString kHourFormat = QStringLiteral("99.99"); // "12.30"
inline const QString kWindFormat = QStringLiteral("99.9");  // "+1.5"

} // namespace results
