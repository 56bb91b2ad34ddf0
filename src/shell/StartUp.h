#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace shell {

// Rut_Car_Base_Path: the base folder is the fixed folder, or the first line of the
// fixed folder's "basepath.txt" when that file exists (ending blanks removed and a
// separator added when the line has none). Sets mod().Ruta_Base. A file that holds
// nothing but blank lines leaves the fixed folder.
void Rut_Car_Base_Path();
// Why the start must not use the base folder Rut_Car_Base_Path set, worded for the user and
// naming the file or folder: "basepath.txt" is there but cannot be read (no permission, a
// folder of that name, a link to nothing, a first line longer than any folder), its first
// line is blank while a later one is not (the folder written on another line), or the folder
// it names does not exist. In each case the fixed folder would stand in for the base the
// user meant: a new empty base where nobody looks for the day's work. Nothing when the base
// folder may be used; the fixed folder may be missing, a first start makes it.
std::optional<QString> baseFolderRefusal();

// The interface language of the settings row: its `idioma` as one of the listed
// languages, "Español" when Null or not one of them; nothing when the table has no row.
std::optional<QString> languageOfSettings();
// The same, read from the database file `file` on a connection of its own that only reads
// and is closed before it returns: no schema check, no journal setting, nothing written at
// its close (another copy of the program may be using the file). Where the journal cannot be
// read (a full disk), the file alone. Nothing as well when the file cannot be read.
std::optional<QString> languageOfSettingsIn(const QString& file);

// The windows that follow the splash belong to folders built on this one; they
// register themselves here. The login window runs the rest of the program modally.
void setLoginWindow(std::function<void()> openLogin);
void openLoginWindow();

} // namespace shell
