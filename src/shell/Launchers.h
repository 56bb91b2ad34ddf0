#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace shell {

// The main window opens windows of folders built on the shell. Each such folder
// registers what its items do (the program's main() calls their register functions);
// an item with nothing registered stays disabled.
using Action = std::function<void()>;

void registerMenuAction(const QString& itemName, Action action);
Action menuAction(const QString& itemName);

// The reference-table editor, opened by the "Parametros.." items with a mode code.
void registerReferenceTableEditor(std::function<void(int code)> open);
std::function<void(int code)> referenceTableEditor();

// The same editor as a picker for a field of another window: opened in mode `code`, it
// returns the value the user chose ("Seleccionar"); nothing when closed without a choice
// or when no editor is registered.
using ReferencePicker = std::function<std::optional<QString>(int code)>;
void registerReferencePicker(ReferencePicker pick);
std::optional<QString> pickReferenceValue(int code);
bool hasReferencePicker();

// Windows that hold a current object (the tournament, the athlete) and are unloaded by
// the restart and the exit.
void registerUnload(const QString& windowName, Action unload);
void unloadWindow(const QString& windowName);

// Work of a folder built on the shell that each start does on its own files once this
// copy of the program holds its lock, before the sign-in. Registered by name: a second
// registration of a name replaces the first.
void registerStartTask(const QString& name, Action task);
void runStartTasks();

// Work of a folder built on the shell that the program's end (its exit and its main
// window's close) does first, while the windows still show and before it asks anything
// else: an upload under way settled and told. Registered by name, as start tasks.
void registerEndTask(const QString& name, Action task);
void runEndTasks();

// Forgets every registration (tests).
void clearLaunchers();

} // namespace shell
