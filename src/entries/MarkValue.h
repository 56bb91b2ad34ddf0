#pragma once

// Marks are read, compared and directed by the program-wide reader, which SQL shares
// (mark_value on every connection).
#include "platform/text/MarkValue.h"

namespace entries {

using platform::compareMarks;
using platform::compareMarkValues;
using platform::markBefore;
using platform::MarkDirection;
using platform::markDirection;
using platform::markValue;

} // namespace entries
