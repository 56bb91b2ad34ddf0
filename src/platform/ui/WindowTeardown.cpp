#include "platform/ui/WindowTeardown.h"

#include <QApplication>
#include <QWidget>

namespace platform {

void settleBeforeDestruction(QWidget* window)
{
    QObject::disconnect(qApp, &QApplication::focusChanged, window, nullptr);
    window->hide();
}

} // namespace platform
