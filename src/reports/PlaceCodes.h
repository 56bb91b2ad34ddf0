#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

namespace reports {

// The reference list of place codes that closes a marks report when asked for (Ref_Sigl):
// the heading " SIGLAS-LUGAR" and one line per place, "*code* description". `places` are
// (nombre, Informacion) pairs in the order printed; one with a Null in either is left out.
// No places: nothing, not even the heading.
QString placeCodeLines(const QList<std::pair<QVariant, QVariant>>& places);

// The list over the table `lugar`, by code ascending; nothing (with the reason) when the
// table cannot be read.
std::optional<QString> placeCodeReference(QString* error = nullptr);

} // namespace reports
