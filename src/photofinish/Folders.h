#pragma once

#include "shell/Translation.h"

#include <QString>

namespace photofinish {

// The two folders of the exchange with the photo-finish program, kept in the files
// "Entrada.txt" and "Salida.txt" of the base folder and read into FormMen() at start-up.
enum class ExchangeFolder {
    Input,  // FormMen().Entrada: where the result files are looked for
    Output, // FormMen().Salida: where the event files are written
};

// The folder in force for this run; empty while none is set.
QString exchangeFolder(ExchangeFolder which);

// The notice for a folder that is not set: where the user sets it.
shell::FilledText folderNotSetNotice(ExchangeFolder which);

// A folder as it is kept: the path with "/" separators and a closing "/".
QString folderText(const QString& path);

// Sets the folder for this run and keeps it in its file of the base folder. False when the
// file could not be written (the folder is then in force for this run only), with the reason
// in `why` (platform::writeFault); `file` is the file's path either way.
bool setExchangeFolder(ExchangeFolder which, const QString& folder, QString* file = nullptr,
                       QString* why = nullptr);

// `name` inside `folder`: joined directly when the folder ends with "/", with a
// "/" otherwise; the bare name for an empty folder.
QString inFolder(const QString& folder, const QString& name);

} // namespace photofinish
