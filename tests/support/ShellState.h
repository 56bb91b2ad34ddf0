#pragma once

#include "platform/Files.h"
#include "shell/FormMenState.h"
#include "shell/ModuleState.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace testing_support {

// The shared state as a fresh start leaves it: base folder, Spanish interface,
// main-window variables at their start values.
inline void freshShellState(const QString& baseFolder)
{
    shell::mod() = shell::ModuleState();
    shell::mod().Ruta_Base = baseFolder;
    shell::mod().Idioma_Actual = QStringLiteral("Español");
    shell::resetFormMen();
}

// Writes the translation file of the base folder.
inline bool writeTranslations(const QByteArray& rows)
{
    QFile f(shell::mod().Ruta_Base + platform::files::kTranslations);
    return f.open(QIODevice::WriteOnly) && f.write(rows) == rows.size();
}

// The translation file the program ships, as the base folder's.
inline bool useShippedTranslations()
{
    QFile shipped(QStringLiteral(":/shell/Idioma.txt"));
    return shipped.open(QIODevice::ReadOnly) && writeTranslations(shipped.readAll());
}

} // namespace testing_support
