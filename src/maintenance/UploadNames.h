#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace maintenance {

// Names of the files sent to the results site and of the folders they go to there, as
// plain functions. Remote paths are lists of names relative to the folder the FTP account
// signs in to; every name stays as given (the site tells "usuarios" from "Usuarios").

// A picture for the site: "JPG" anywhere in the name, in any letter case ("fotos.jpg",
// "JPGlista.txt", "foto.jpg.zip").
bool isPictureName(const QString& fileName);

// Where the upload window sends `fileName` for the tournament of place code `placeCode`:
// pictures under public_html/torneos_dinamicos/usuarios/<place>/imagenes/, any other file
// under public_html/torneos_dinamicos/Usuarios/<place>/. Nothing when the place code is
// blank (the file would land in the folder shared by every tournament) or either name is
// not a plain name.
std::optional<QStringList> tournamentUploadPath(const QString& fileName, const QString& placeCode);

// The shared folders of the tournaments' downloadable files:
// public_html/torneos_dinamicos/usuarios/resultadosgenerales/<name> and
// .../usuarios/ProgramasHorarios/<name>. Nothing when `name` is not a plain name.
std::optional<QStringList> resultsFileUploadPath(const QString& name);
std::optional<QStringList> scheduleFileUploadPath(const QString& name);

// The extension of `file` with its dot (".pdf", ".xlsx"); empty when it has none.
QString fileExtension(const QString& file);

// The name a tournament's downloadable file is published under: the country trimmed, "_",
// the place code trimmed and the picked file's extension ("BRA_XYZ.pdf"). Nothing when
// that is not a plain file name.
std::optional<QString> publishedFileName(const QString& country, const QString& placeCode,
                                         const QString& pickedFile);

} // namespace maintenance
