#include "shell/EnterAsTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace shell {
namespace {

// One application-wide filter: it sees a key before the box does, like a window's key preview.
class EnterAsTabFilter : public QObject {
public:
    QList<QPointer<QWidget>> windows;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            key->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWidgetType())
            return false;
        QWidget* window = widget->window();
        if (!windows.contains(window))
            return false;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &tab);
        return true;
    }
};

EnterAsTabFilter* filter()
{
    static EnterAsTabFilter* instance = [] {
        auto* f = new EnterAsTabFilter;
        f->setParent(qApp);
        qApp->installEventFilter(f);
        return f;
    }();
    return instance;
}

} // namespace

void installEnterAsTab(QWidget* window)
{
    auto& list = filter()->windows;
    list.removeAll(nullptr);
    if (!list.contains(window))
        list << window;
}

} // namespace shell
