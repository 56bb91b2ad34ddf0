#include "shell/Launchers.h"

#include <QHash>
#include <QMap>

namespace shell {
namespace {

struct Registry {
    QHash<QString, Action> menu;
    QHash<QString, Action> unload;
    QMap<QString, Action> atStart; // in the order of their names
    QMap<QString, Action> atEnd;   // in the order of their names
    std::function<void(int)> referenceEditor;
    ReferencePicker referencePicker;
};

Registry& registry()
{
    static Registry r;
    return r;
}

} // namespace

void registerMenuAction(const QString& itemName, Action action)
{
    registry().menu.insert(itemName, std::move(action));
}

Action menuAction(const QString& itemName)
{
    return registry().menu.value(itemName);
}

void registerReferenceTableEditor(std::function<void(int)> open)
{
    registry().referenceEditor = std::move(open);
}

std::function<void(int)> referenceTableEditor()
{
    return registry().referenceEditor;
}

void registerReferencePicker(ReferencePicker pick)
{
    registry().referencePicker = std::move(pick);
}

std::optional<QString> pickReferenceValue(int code)
{
    if (!registry().referencePicker)
        return std::nullopt;
    return registry().referencePicker(code);
}

bool hasReferencePicker()
{
    return bool(registry().referencePicker);
}

void registerUnload(const QString& windowName, Action unload)
{
    registry().unload.insert(windowName, std::move(unload));
}

void unloadWindow(const QString& windowName)
{
    if (const Action a = registry().unload.value(windowName))
        a();
}

void registerStartTask(const QString& name, Action task)
{
    registry().atStart.insert(name, std::move(task));
}

void runStartTasks()
{
    for (const Action& task : std::as_const(registry().atStart))
        task();
}

void registerEndTask(const QString& name, Action task)
{
    registry().atEnd.insert(name, std::move(task));
}

void runEndTasks()
{
    // A copy: a task may show windows, whose events could register again.
    const auto tasks = registry().atEnd;
    for (const Action& task : tasks)
        task();
}

void clearLaunchers()
{
    registry() = Registry();
}

} // namespace shell
