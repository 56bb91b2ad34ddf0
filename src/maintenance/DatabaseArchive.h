#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace maintenance {

// Writes the zip archive `archive` (replacing it) holding each file of `files` (its path,
// then the name it gets in the archive). False, with the reason in `error` and no archive
// left behind, when a file cannot be read or the archive cannot be written.
bool writeZipArchive(const QString& archive, const QList<std::pair<QString, QString>>& files,
                     QString* error = nullptr);

// Rut_crear_zip: packs the web copy of the database, "base_competencia.db" of
// "base_de_datos_Web" under the base folder, into "actualizar_base_competencia.zip" beside
// it, named without its folder, for the site's unpacking page. Nothing is written when
// there is no web copy (nothing calls it yet).
bool Rut_crear_zip(QString* error = nullptr);

} // namespace maintenance
