#include "platform/ui/NamedAction.h"

#include "platform/ui/MenuBarFit.h"
#include "platform/ui/MenuBarKeys.h"

#include <QAction>
#include <QMenuBar>
#include <QWidget>

namespace platform {

QAction* addNamedAction(QWidget* menuOrBar, const char* name, const QString& caption,
                        const QKeySequence& shortcut)
{
    auto* action = new QAction(caption, menuOrBar);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    menuOrBar->addAction(action);
    if (auto* bar = qobject_cast<QMenuBar*>(menuOrBar)) {
        keepMenuBarWhole(bar);
        reachByKeyboard(bar);
    }
    return action;
}

} // namespace platform
