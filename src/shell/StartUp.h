#pragma once

#include <QString>
#include <functional>

namespace shell {

// Rut_Car_Base_Path: the base folder is the fixed folder, or the first line of the
// fixed folder's "basepath.txt" when that file exists (ending blanks removed and a
// separator added when the line has none). Sets mod().Ruta_Base.
void Rut_Car_Base_Path();

// The interface language of the settings row: its `idioma` as one of the listed
// languages, "Español" when Null or not one of them; nothing when the table has no row.
std::optional<QString> languageOfSettings();

// The windows that follow the splash belong to folders built on this one; they
// register themselves here. The login window runs the rest of the program modally.
void setLoginWindow(std::function<void()> openLogin);
void openLoginWindow();

// The lock that refuses a second running copy, held for the life of the process.
// False when another copy holds it.
bool lockAgainstSecondCopy();
void releaseSecondCopyLock();

} // namespace shell
