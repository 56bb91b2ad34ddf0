#pragma once

#include <QString>

namespace photofinish {

// The wind of a heat as the results window accepts it in its wind box: a text that begins
// with "+" or "-", or exactly "0" when there was no wind.
bool isAcceptedWind(const QString& wind);

} // namespace photofinish
