#pragma once

#include "shell/FormMenState.h"
#include "shell/ModuleState.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A fresh program state in a Spanish interface whose base folder `folder` holds the
// translation file `lines`; the lists' reload guard is idle.
inline bool useTranslationFile(const QString& folder, const QByteArray& lines)
{
    shell::mod() = shell::ModuleState();
    shell::mod().Ruta_Base = folder + "/";
    shell::mod().Idioma_Actual = QString::fromUtf8("Español");
    shell::resetFormMen();
    shell::FormMen().AuxVisTxt = "VISTXT";
    QFile file(shell::mod().Ruta_Base + "Idioma.txt");
    return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size();
}
