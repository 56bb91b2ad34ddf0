#include "platform/ui/NamedAction.h"

#include <QAction>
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
    return action;
}

} // namespace platform
