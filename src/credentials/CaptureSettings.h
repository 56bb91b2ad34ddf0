#pragma once

#include <QString>

namespace credentials {

// "InfoPlanilla.txt" of the base folder holds items, each ended by a comma or a line end.
// The third is the interval in milliseconds at which the webcam window takes the still
// picture from the camera; 0 means never. The others mean nothing to the program.
constexpr int kDefaultRefreshMs = 100;
constexpr int kLongestRefreshMs = 65535;

// The interval the file's text gives: the default when the third item is missing or is
// not a whole number from 0 to kLongestRefreshMs.
int refreshIntervalOf(const QString& text);

// The interval of the base folder's file, read anew at each call; the default when the
// file cannot be read.
int captureRefreshInterval();

} // namespace credentials
