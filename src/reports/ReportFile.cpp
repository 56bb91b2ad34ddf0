#include "reports/ReportFile.h"

#include "platform/text/TextFile.h"
#include "reports/RtfText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace reports {

bool saveReportFile(const QString& path, const QString& text)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(writeRtf(text));
    return file.commit();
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

bool saveReportAs(const SaveAsTarget& target, const QString& text)
{
    if (target.plainText)
        return platform::writeTextFile(target.path, text, platform::LineEnding::CrLf);
    return saveReportFile(target.path, text);
}

} // namespace reports
