#pragma once

#include <QString>
#include <QVariant>

namespace shell {

// Installation settings that have no place in the database (service addresses...),
// kept in "velmarok.ini" of the base folder. A missing key gives `fallback`.
QVariant setting(const QString& key, const QVariant& fallback = {});
void setSetting(const QString& key, const QVariant& value);

} // namespace shell
