#include "reports/ReportActions.h"

#include <QHash>

namespace reports {
namespace {

QString bodyKey(int mode, const QString& kindKey)
{
    return QString::number(mode) + u'|' + kindKey.toUpper();
}

QHash<QString, ReportBody>& bodies()
{
    static QHash<QString, ReportBody> registry;
    return registry;
}

QHash<QString, ReportCommand>& commands()
{
    static QHash<QString, ReportCommand> registry;
    return registry;
}

} // namespace

void registerReportBody(int mode, ReportBody body, const QString& kindKey)
{
    bodies().insert(bodyKey(mode, kindKey), std::move(body));
}

ReportBody reportBody(int mode, const QString& kindKey)
{
    return bodies().value(bodyKey(mode, kindKey));
}

void registerReportCommand(const QString& buttonName, ReportCommand command)
{
    commands().insert(buttonName, std::move(command));
}

ReportCommand reportCommand(const QString& buttonName)
{
    return commands().value(buttonName);
}

void clearReportActions()
{
    bodies().clear();
    commands().clear();
}

} // namespace reports
