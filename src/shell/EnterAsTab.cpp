#include "shell/EnterAsTab.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace shell {
namespace {

// One application-wide filter: it sees a key before the box does, like a window's key preview.
class EnterAsTabFilter : public QObject {
public:
    struct Window {
        QPointer<QWidget> window;
        std::function<bool(QWidget*)> ownEnter;
    };
    std::vector<Window> windows;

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
        // On a menu bar reached by F10 or Alt, Enter runs the lit item.
        if (qobject_cast<QMenuBar*>(widget))
            return false;
        QWidget* window = widget->window();
        const auto entry = std::find_if(windows.begin(), windows.end(),
                                        [window](const Window& w) { return w.window == window; });
        if (entry == windows.end())
            return false;
        // A copy: the list may change while the window answers.
        const std::function<bool(QWidget*)> ownEnter = entry->ownEnter;
        if (ownEnter && ownEnter(widget))
            return true;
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

void installEnterAsTab(QWidget* window, std::function<bool(QWidget* focus)> ownEnter)
{
    auto& list = filter()->windows;
    std::erase_if(list, [window](const EnterAsTabFilter::Window& w) {
        return w.window.isNull() || w.window == window;
    });
    list.push_back({window, std::move(ownEnter)});
}

} // namespace shell
