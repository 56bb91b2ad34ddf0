/*
 * Keeps one map of commands by control name, built on first use. Registering a name again replaces
 * its command; an unregistered name yields an empty function.
 */
#include "entries/EntriesCommands.h"

#include <QHash>

namespace entries {
namespace {

QHash<QString, EntriesCommand>& commands()
{
    static QHash<QString, EntriesCommand> all;
    return all;
}

} // namespace

void registerEntriesCommand(const QString& controlName, EntriesCommand command)
{
    commands().insert(controlName, std::move(command));
}

EntriesCommand entriesCommand(const QString& controlName)
{
    return commands().value(controlName);
}

void clearEntriesCommands()
{
    commands().clear();
}

} // namespace entries
