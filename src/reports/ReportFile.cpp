#include "reports/ReportFile.h"

#include "platform/WholeWrite.h"
#include "platform/db/EngineErrors.h"
#include "platform/text/TextFile.h"
#include "reports/RtfText.h"

#include <QFile>
#include <QFileInfo>

namespace reports {

bool saveReportFile(const QString& path, const QString& text, QString* why)
{
    if (path.isEmpty())
        return false;
    const int failure = platform::writeFileWhole(path, writeRtf(text));
    if (failure != 0 && why)
        *why = platform::writeFault(failure);
    return failure == 0;
}

LoadedReport loadReportFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {LoadedReport::Unreadable, {}};
    const auto text = readRtf(file.readAll());
    if (!text)
        return {LoadedReport::Unreadable, {}};
    return {LoadedReport::Read, *text};
}

SaveAsTarget saveAsTarget(const QString& chosenName)
{
    const QString suffix = QFileInfo(chosenName).suffix();
    if (suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        return {chosenName, true};
    if (suffix.compare(QLatin1String("rtf"), Qt::CaseInsensitive) == 0)
        return {chosenName, false};
    return {chosenName + QStringLiteral(".RTF"), false};
}

bool saveReportAs(const SaveAsTarget& target, const QString& text, QString* why)
{
    if (target.plainText)
        return platform::writeTextFile(target.path, text, platform::LineEnding::CrLf, why);
    return saveReportFile(target.path, text, why);
}

} // namespace reports
