#pragma once

#include <QString>

namespace shell {

// Qt's own texts (the buttons and labels of the file, print and colour dialogs) in the
// interface language, given by its Spanish name ("Español", "Ingles", ...). Replaces
// the ones loaded before; false when the language has none installed (the dialogs then
// speak English).
bool useQtTranslations(const QString& language);

// The Qt translation file of a language: "qtbase_es", "qtbase_pt_BR"...; empty for a
// language that is not listed.
QString qtTranslationFile(const QString& language);

} // namespace shell
