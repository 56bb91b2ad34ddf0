/*
 * Keeps one table from control names to commands, shared by its callers and created on first use.
 */
#include "results/ResultsCommands.h"

#include <QHash>

namespace results {
namespace {

QHash<QString, ResultsCommand>& commands()
{
    static QHash<QString, ResultsCommand> all;
    return all;
}

} // namespace

void registerResultsCommand(const QString& controlName, ResultsCommand command)
{
    // A second registration under the same name replaces the first.
    commands().insert(controlName, std::move(command));
}

ResultsCommand resultsCommand(const QString& controlName)
{
    // An unknown name gives a default-constructed command.
    return commands().value(controlName);
}

void clearResultsCommands()
{
    commands().clear();
}

} // namespace results
