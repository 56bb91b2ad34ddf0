#include "shell/Settings.h"

#include "platform/Files.h"
#include "shell/ModuleState.h"

#include <QSettings>

namespace shell {

QVariant setting(const QString& key, const QVariant& fallback)
{
    QSettings s(dataFile(platform::files::kSettings), QSettings::IniFormat);
    return s.value(key, fallback);
}

void setSetting(const QString& key, const QVariant& value)
{
    QSettings s(dataFile(platform::files::kSettings), QSettings::IniFormat);
    s.setValue(key, value);
}

} // namespace shell
