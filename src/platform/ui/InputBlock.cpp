/*
 * Drops user input through one application-wide event filter that compares the window of each
 * event's target with lists of blocked windows. Each block pushes a list of the visible top-level
 * windows when made and pops the newest list when destroyed, so blocks have to end in the reverse
 * order of their making. The filter is created with the first list and deleted with the last.
 */
#include "platform/ui/InputBlock.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

namespace platform {
namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// The window (top-level widget) an event is meant for, whether it is sent to one of
// its widgets or to the platform window behind it.
QWidget* windowOf(QObject* target)
{
    if (auto* widget = qobject_cast<QWidget*>(target))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(target)) {
        // A QWindow offers no public way back to its widget, so the top-level widgets are searched
        // for the one that owns this handle.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    }
    return nullptr;
}

// One filter serves every block in force; each block holds the windows that were open
// when it began.
class InputFilter : public QObject {
public:
    // A window destroyed during a block leaves a null pointer here, so a new window at the same
    // address is not blocked.
    std::vector<std::vector<QPointer<QWidget>>> blocked;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!isUserInput(event->type()))
            return false;
        QWidget* window = windowOf(watched);
        // This also keeps a null window from matching the null pointers that destroyed windows
        // leave in the lists.
        if (!window)
            return false;
        for (const auto& windows : blocked)
            for (const QPointer<QWidget>& w : windows)
                if (w == window)
                    return true;
        return false;
    }
};

InputFilter* g_filter = nullptr;

} // namespace

UserInputBlock::UserInputBlock()
{
    // Without a QApplication there are no widgets to block; m_counted stays false, so the
    // destructor pops nothing.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (!g_filter) {
        g_filter = new InputFilter;
        QCoreApplication::instance()->installEventFilter(g_filter);
    }
    std::vector<QPointer<QWidget>> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible())
            open.emplace_back(top);
    // Pushed even when empty, so that each counted block has a list to pop.
    g_filter->blocked.push_back(std::move(open));
    m_counted = true;
}

UserInputBlock::~UserInputBlock()
{
    if (!m_counted || !g_filter)
        return;
    g_filter->blocked.pop_back();
    if (g_filter->blocked.empty()) {
        QCoreApplication::instance()->removeEventFilter(g_filter);
        delete g_filter;
        g_filter = nullptr;
    }
}

bool UserInputBlock::active()
{
    return g_filter && !g_filter->blocked.empty();
}

} // namespace platform
