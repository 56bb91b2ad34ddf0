#include "credentials/CaptureSettings.h"

#include "platform/Files.h"
#include "platform/text/TextFile.h"
#include "shell/ModuleState.h"

#include <QRegularExpression>

namespace credentials {

int refreshIntervalOf(const QString& text)
{
    static const QRegularExpression itemEnd(QStringLiteral("\r\n|[,\r\n]"));
    const QStringList items = text.split(itemEnd);
    if (items.size() < 3)
        return kDefaultRefreshMs;
    bool whole = false;
    const int interval = items[2].trimmed().toInt(&whole, 10);
    return whole && interval >= 0 && interval <= kLongestRefreshMs ? interval : kDefaultRefreshMs;
}

int captureRefreshInterval()
{
    const std::optional<QString> text =
        platform::readTextFile(shell::dataFile(platform::files::kCaptureSettings));
    return text ? refreshIntervalOf(*text) : kDefaultRefreshMs;
}

} // namespace credentials
