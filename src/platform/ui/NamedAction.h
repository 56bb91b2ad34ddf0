#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace platform {

// Adds an item to a menu or to a window's menu bar, named as the window's code (and its
// tests) know it: "CmdAgr", "tor", ...
QAction* addNamedAction(QWidget* menuOrBar, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {});

} // namespace platform
