#pragma once

#include <QStringView>
#include <initializer_list>

namespace platform {

// Event names, categories and marks are classified by whole-text patterns: "*" stands
// for any run of characters (none included), "?" for exactly one, every other
// character for itself; capitals and small letters differ.
bool nameMatches(QStringView pattern, QStringView name);

// Whether the name matches any of the patterns (UTF-8 texts).
bool matchesAnyName(QStringView name, std::initializer_list<const char*> patterns);

} // namespace platform
