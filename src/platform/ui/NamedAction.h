#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace platform {

// Adds an item to a menu or to a window's menu bar, named as the window's code (and its
// tests) know it: "CmdAgr", "tor", ... A menu bar that gets an item this way keeps all
// its items in sight (keepMenuBarWhole) and answers the keyboard (reachByKeyboard).
QAction* addNamedAction(QWidget* menuOrBar, const char* name, const QString& caption,
                        const QKeySequence& shortcut = {});

} // namespace platform
