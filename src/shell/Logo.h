#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace shell {

// The logo file to use: `path` when it names a readable picture, otherwise the
// fallback "falla.jpg" of the base folder.
QString usableLogo(const QString& path);

// The picture scaled into `size` (a null picture when the file cannot be shown).
QPixmap logoPicture(const QString& path, const QSize& size);

} // namespace shell
